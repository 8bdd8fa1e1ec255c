// What a window's own loop reports to the held-close rule (toolkit/rules/HeldClose.h): the
// key-downs it reads, and the closing keys' state as Wine or Windows reports it when a close
// request comes; and whether the rule keeps the request from the window.
#pragma once

#include <windows.h>

#include "toolkit/rules/HeldClose.h"
#include "toolkit/win32/Input.h"

namespace toolkit::win32 {

inline bool ClosingKeysDown() {
  return (GetAsyncKeyState(VK_MENU) & 0x8000) != 0 && (GetAsyncKeyState(VK_F4) & 0x8000) != 0;
}

// A close request read from the queue: a window manager's (WM_DELETE_WINDOW, which Wine
// posts as a close system command) or another program's.
inline bool IsPostedClose(const MSG& message) {
  return message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_CLOSE;
}

// Feeds `message`, read by a window's loop, to `filter`; whether the close it asks for is
// a held key's repeat, kept from the window.
inline bool KeptAsHeldClose(HeldCloseFilter& filter, const MSG& message) {
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
    filter.keyDown(message.wParam == VK_F4, IsRepeat(message.lParam));
  return IsPostedClose(message) && filter.refuses(ClosingKeysDown());
}

}  // namespace toolkit::win32
