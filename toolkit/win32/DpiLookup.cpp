#include "toolkit/win32/DpiLookup.h"

#include "toolkit/win32/Handles.h"
#include "toolkit/win32/SystemLibrary.h"

namespace toolkit::win32 {

DpiFunctions LookUpDpiFunctions() {
  DpiFunctions functions;
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  functions.getDpiForWindow =
      Lookup<decltype(functions.getDpiForWindow)>(user32, "GetDpiForWindow");
  functions.adjustWindowRectExForDpi =
      Lookup<decltype(functions.adjustWindowRectExForDpi)>(user32, "AdjustWindowRectExForDpi");
  functions.systemParametersInfoForDpi =
      Lookup<decltype(functions.systemParametersInfoForDpi)>(user32, "SystemParametersInfoForDpi");
  functions.getSystemMetricsForDpi =
      Lookup<decltype(functions.getSystemMetricsForDpi)>(user32, "GetSystemMetricsForDpi");
  functions.enableNonClientDpiScaling =
      Lookup<decltype(functions.enableNonClientDpiScaling)>(user32, "EnableNonClientDpiScaling");
  // Windows 8.1 has the monitor's DPI only in shcore, which Windows 7 lacks. The library
  // stays loaded for the life of the process, like user32.
  if (!functions.getDpiForWindow) {
    functions.getDpiForMonitor = Lookup<decltype(functions.getDpiForMonitor)>(
        LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
  }
  const WindowDc screen(nullptr);
  if (screen.get()) {
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    if (dpi > 0) functions.systemDpi = static_cast<UINT>(dpi);
  }
  return functions;
}

}  // namespace toolkit::win32
