// A trace of who has the foreground, the activation, the focus and the capture in the thread
// of a window being clicked, from just before the click until the state stands still (set
// PONYARA_CLICK_TRACE=1): what a lost click met between its press and its release.
#pragma once

#include <windows.h>

namespace driver {

void TraceClick(HWND target, POINT at);

}  // namespace driver
