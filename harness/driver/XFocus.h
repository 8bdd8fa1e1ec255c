// The X server's side of the focus under Wine without its virtual desktop: whether a window
// manager runs on the display (it then hands the focus to each window that shows) and which
// X window holds the input focus, asked of the system's xprop and xdotool.
#pragma once

#include <windows.h>

#include "Basics.h"

namespace driver {

// The X window Wine made for a top-level window; 0 where there is none (not under Wine's X
// driver).
unsigned long XWindowOf(HWND topLevel);
// True when an X window manager runs on the display. Asked once, then remembered.
bool UnderWindowManager();
// The X window that holds the input focus; 0 when it cannot be asked within `timeout`.
unsigned long XFocus(Millis timeout = 3s);

}  // namespace driver
