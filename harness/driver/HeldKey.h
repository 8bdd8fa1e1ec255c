// A key held down as a person holds it: one key-down, then the keyboard's auto-repeat
// (further key-downs marked as repeats, bit 30 of lParam), then one key-up. With Alt held
// too, the key is the system's: its repeats come as WM_SYSKEYDOWN, Alt's bit 29 set.
//
// The first key-down and the key-up are real input. The repeats are posted to the window
// holding the focus in the program's thread, with the repeat bit set, as the system queues
// them: under Wine a key sent with SendInput is no key held on the X keyboard, so Wine
// forgets it is down whenever another window is activated, and a repeat sent after that
// arrives as a new press.
#pragma once

#include <windows.h>

#include "Driver.h"

namespace driver {

struct Hold {
  Millis held = 2s;            // from the first key-down to the key-up
  Millis repeatDelay = 500ms;  // before the first repeat
  Millis repeatEvery = 33ms;   // about 30 repeats a second
  WORD with = 0;               // a key held down around it for all that time: VK_MENU for Alt+F4
};

// Holds `vk` down for `hold.held` over the program that owns `window`; returns how many
// repeats reached a window of it.
int HoldKey(HWND window, WORD vk, const Hold& hold = {});

}  // namespace driver
