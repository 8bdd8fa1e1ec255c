// Real mouse and keyboard input, and the moves and requests a person makes with them.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "Basics.h"

namespace driver {

// Real input, at screen coordinates.
void MoveCursor(POINT at);
// A click, made as a person makes separate clicks: one at the spot of the click before is
// made only once the system's double-click time since that click's press has passed, so
// that the program takes it as a click of its own and not as the second of a double click.
void Click(POINT at);
void DoubleClick(POINT at);
// Two clicks at `at` with `between` from the first's release to the second's press, as a
// person double-clicks; returns at least the milliseconds from the first press to the
// second, by the system's tick count.
DWORD ClickTwice(POINT at, Millis between);
// Clicks the middle of a window (a button, say), or a few pixels aside if the latest click
// was there a moment ago.
void ClickWindow(HWND window);
void PressKey(WORD vk);
void PressKeys(std::initializer_list<WORD> held_then_pressed);  // e.g. {VK_MENU, VK_F4}
// Waits until the focus has come to rest where a person sees it. Under an X window manager,
// which maps each window that shows and then hands it the focus, that is on the top-level
// window of `window` (on the window in front of it, such as a box of its own, when it is
// disabled): Windows' foreground window, given the X focus too. Then, and elsewhere (Wine's
// virtual desktop, where the program's own calls move the focus) at once, until the program
// has handled what that set off. False if not within `timeout`.
bool FocusAtRest(HWND window, Millis timeout);
// Brings a top-level window to the front so that keys go to it; true when it is the
// foreground window afterwards.
bool BringToFront(HWND window);

// Moves a top-level window so that its outer top-left corner is at `to`.
bool MoveWindowTo(HWND window, POINT to);
// A close request as the close box and the system menu send it.
void RequestClose(HWND window);

}  // namespace driver
