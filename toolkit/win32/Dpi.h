// Display scaling. The program is per-monitor DPI aware; every function newer than
// Windows 7 is looked up at run time (DpiLookup.h), with a fallback that works on Windows 7.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

// The DPI the window is laid out for: its monitor's with per-monitor awareness, else the
// system's.
UINT WindowDpi(HWND window);

// Grows a client rectangle to the window rectangle of a window of these styles at `dpi`.
bool ClientToWindowRect(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);

// The font message boxes use, at `dpi`.
bool MessageFont(UINT dpi, LOGFONTW& font);

// A system metric (such as SM_CXICON) at `dpi`.
int SystemMetric(int index, UINT dpi);

// Lets Windows scale the title bar of a top-level window, where the system needs asking
// (per-monitor awareness of Windows 8.1 and the first versions of Windows 10). Call from
// WM_NCCREATE.
void EnableNonClientScaling(HWND window);

}  // namespace toolkit::win32
