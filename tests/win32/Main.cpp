// The Win32 layer's own test program: it links the toolkit over Win32 (toolkit/win32/) with
// stand-ins for the system's display-scaling functions (StandIns.h) and builds screens
// through it in its own process, under Wine. Besides GoogleTest's flags it takes
// --pictures=DIR, the folder of the program's GIFs (resources/ of the repository); it
// ignores the other flags the end-to-end run gives its clients. Started with
// --fatal-inside-box, it is the child of the fatal report's case instead (FatalBox.h).
#include <shellapi.h>
#include <windows.h>

#include <string>

#include "FatalBox.h"
#include "Screens.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int count = 0;
  bool fatalChild = false;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; wide && i < count; ++i) {
    std::wstring arg = wide[i];
    if (arg == layer::kFatalInsideBoxFlag) fatalChild = true;
    const std::wstring prefix = L"--pictures=";
    if (arg.rfind(prefix, 0) != 0) continue;
    std::wstring folder = arg.substr(prefix.size());
    // Wine maps the Unix root to drive Z:.
    if (!folder.empty() && folder.front() == L'/') folder = L"Z:" + folder;
    for (wchar_t& c : folder)
      if (c == L'/') c = L'\\';
    layer::PicturesFolder() = folder;
  }
  if (wide) LocalFree(wide);
  if (fatalChild) return layer::FatalInsideBox();
  layer::TheToolkit();
  return RUN_ALL_TESTS();
}
