// A key held down as a person holds it, on the X keyboard under the program: xdotool
// presses the keys through XTEST and the X server's own auto-repeat repeats the last of
// them at its rate, until they are released. Each repeat comes through the input queue
// to whatever window has the focus then, as a keyboard's does, whichever window that is.
#pragma once

#include <windows.h>

#include <string>

#include "Driver.h"

namespace driver {

struct Hold {
  std::string keys = "Return";  // as xdotool names them: "Return", "alt+F4"
  WORD vk = VK_RETURN;          // the key that repeats: the last of `keys`
  Millis held = 2s;             // from the key-down to the key-up
};

// Holds `hold.keys` down for `hold.held`, then releases them; returns how many key-downs
// of `hold.vk` the input queue carried meanwhile, the first included (-1 when the keys
// could not be pressed or released).
int HoldKey(const Hold& hold);

}  // namespace driver
