// The barrier every case waits on before it says what did not happen: the program's thread
// has handled all it was sent and posted.
#pragma once

#include <windows.h>

#include "Basics.h"

namespace driver {

// Waits until the thread of `window` has handled what was sent and posted to it so far, and
// what that posted in turn: a window of the thread made to need painting is painted only
// then. False if the thread does not answer within `timeout`.
bool Settled(HWND window, Millis timeout = 5s);

}  // namespace driver
