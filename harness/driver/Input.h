// Real mouse and keyboard input, and the moves and requests a person makes with them.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "Basics.h"

namespace driver {

// Real input, at screen coordinates.
void MoveCursor(POINT at);
void Click(POINT at);
void DoubleClick(POINT at);
// Clicks the middle of a window (a button, say).
void ClickWindow(HWND window);
void PressKey(WORD vk);
void PressKeys(std::initializer_list<WORD> held_then_pressed);  // e.g. {VK_MENU, VK_F4}
// Brings a top-level window to the front so that keys go to it; true when it is the
// foreground window afterwards.
bool BringToFront(HWND window);

// Moves a top-level window so that its outer top-left corner is at `to`.
bool MoveWindowTo(HWND window, POINT to);
// A close request as the close box and the system menu send it.
void RequestClose(HWND window);

}  // namespace driver
