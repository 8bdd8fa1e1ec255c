// The display-scaling functions newer than Windows 7, as this system has them: each found
// once at run time, or none where the system lacks it (Dpi.cpp then falls back).
#pragma once

#include <windows.h>

#include "toolkit/rules/Geometry.h"

namespace toolkit::win32 {

struct DpiFunctions {
  UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
  BOOL(WINAPI* adjustWindowRectExForDpi)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
  BOOL(WINAPI* systemParametersInfoForDpi)(UINT, UINT, PVOID, UINT, UINT) = nullptr;
  int(WINAPI* getSystemMetricsForDpi)(int, UINT) = nullptr;
  BOOL(WINAPI* enableNonClientDpiScaling)(HWND) = nullptr;
  // GetDpiForMonitor, dpiType MDT_EFFECTIVE_DPI (0) for the DPI that scaling uses.
  HRESULT(WINAPI* getDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
  UINT systemDpi = toolkit::kDefaultDpi;  // the screen's LOGPIXELSX
};

// Looks the functions up in user32 (and shcore, for Windows 8.1). Called once, on the
// first use of any function of Dpi.h.
DpiFunctions LookUpDpiFunctions();

}  // namespace toolkit::win32
