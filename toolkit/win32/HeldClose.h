// What a window's own loop reports to the held-close rule (toolkit/rules/HeldClose.h): Alt
// at the window's opening and at a close request, as the thread's key state has it (the
// window manager leaves Alt to the window in front, so its presses and releases are read
// here), when the window opened, and the key-downs it reads with their times; and whether
// the rule keeps the request from the window.
#pragma once

#include <windows.h>

#include <cstdint>

#include "toolkit/rules/HeldClose.h"
#include "toolkit/win32/Input.h"

namespace toolkit::win32 {

inline bool AltDown() { return GetKeyState(VK_MENU) < 0; }

// The rule's state for a window opening, or showing again, now (the messages' times are
// GetTickCount's).
inline HeldCloseFilter HeldCloseFromNow() { return HeldCloseFilter(AltDown(), GetTickCount()); }

// A close request read from the queue: a window manager's (WM_DELETE_WINDOW, which Wine
// posts as a close system command) or another program's.
inline bool IsPostedClose(const MSG& message) {
  return message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_CLOSE;
}

// Feeds `message`, read by a window's loop, to `filter`; whether the close it asks for is
// a held key's repeat, kept from the window.
inline bool KeptAsHeldClose(HeldCloseFilter& filter, const MSG& message) {
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
    filter.keyDown(message.wParam == VK_MENU || message.wParam == VK_F4, IsRepeat(message.lParam),
                   static_cast<std::uint32_t>(message.time));
  return IsPostedClose(message) && filter.refuses(AltDown());
}

}  // namespace toolkit::win32
