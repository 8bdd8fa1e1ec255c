/*
 * Starts the Win32 toolkit before any screen is built on it.
 */
#include <windows.h>

#include "app/Show.h"
#include "toolkit/win32/Win32Toolkit.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  toolkit::win32::Win32Toolkit toolkit(instance);
  toolkit.start();
  return app::RunShow(toolkit);
}
