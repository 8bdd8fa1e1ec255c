// The system's display-scaling functions as this test program gives them to the toolkit:
// in place of the lookup in user32 (toolkit/win32/DpiLookup.h), stand-ins whose window DPI
// the cases set, so that a window can be given a new DPI under Wine, which never changes
// one by itself.
#pragma once

#include <windows.h>

namespace layer {

// The DPI the system gives `window` (a top-level window and its children) from now on.
// Every window has the system's DPI until this is called for it.
void SetWindowDpi(HWND window, UINT dpi);

// The message font the stand-ins give at `dpi`: the system's own, its height scaled from
// the system's DPI.
LOGFONTW MessageFontAt(UINT dpi);

}  // namespace layer
