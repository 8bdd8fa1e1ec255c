#include <windows.h>

#include "app/Show.h"
#include "toolkit/win32/Win32Toolkit.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  toolkit::win32::Win32Toolkit toolkit(instance);
  toolkit.start();
  return app::RunShow(toolkit);
}

#if defined(__GLIBCXX__)
// The program throws nothing. Should the runtime ever end it for an exception, there is no
// console to name the exception on: end quietly, and keep the runtime's name demangler and
// printf out of the executable.
namespace __gnu_cxx {
void __verbose_terminate_handler() { ExitProcess(3); }
}  // namespace __gnu_cxx
#endif
