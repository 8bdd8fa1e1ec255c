// The end-to-end client. Besides GoogleTest's own flags it takes:
//   --ponyara=PATH      the executable to drive (a Unix path is read as Wine's Z: drive)
//   --screenshots=DIR   where to save screenshots of the screens and boxes
//   --work=DIR          the program's working folder
//   --trace=FILE        the file this client's standard error goes to, where Wine writes a
//                       traced run's file calls (see NoFileTest)
//   --pictures=DIR      the folder of the program's GIFs (resources/ of the repository)
//   --dpi=N             the display scaling the Wine prefix was set up with
#include <shellapi.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "Driver.h"
#include "Session.h"

namespace {

// Wine maps the Unix root to drive Z:.
std::wstring WindowsPath(std::wstring path) {
  if (!path.empty() && path.front() == L'/') path = L"Z:" + path;
  for (auto& c : path)
    if (c == L'/') c = L'\\';
  while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  return path;
}

bool Option(const std::wstring& arg, const std::wstring& name, std::wstring& value) {
  const std::wstring prefix = L"--" + name + L"=";
  if (arg.rfind(prefix, 0) != 0) return false;
  value = WindowsPath(arg.substr(prefix.size()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  driver::BecomeDpiAware();
  testing::InitGoogleTest(&argc, argv);

  e2e::Config& config = e2e::TheConfig();
  int wideCount = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
  for (int i = 1; wide && i < wideCount; ++i) {
    const std::wstring arg = wide[i];
    Option(arg, L"ponyara", config.exe) || Option(arg, L"screenshots", config.screenshots) ||
        Option(arg, L"work", config.workFolder) || Option(arg, L"trace", config.traceFile) ||
        Option(arg, L"pictures", config.pictures);
    if (arg.rfind(L"--dpi=", 0) == 0) config.dpi = _wtoi(arg.c_str() + 6);
  }
  if (wide) LocalFree(wide);
  if (config.exe.empty()) {
    std::fprintf(stderr,
                 "usage: ponyara_e2e --ponyara=PATH [--screenshots=DIR] [--work=DIR] "
                 "[--trace=FILE] [--pictures=DIR] [--dpi=N] [gtest flags]\n");
    return 2;
  }
  if (!config.screenshots.empty()) CreateDirectoryW(config.screenshots.c_str(), nullptr);
  if (!config.workFolder.empty()) CreateDirectoryW(config.workFolder.c_str(), nullptr);

  const int result = RUN_ALL_TESTS();
  e2e::PrintReport();
  return result;
}
