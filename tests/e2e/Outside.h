// What the cases of other programs' messages read of the program between messages.
#pragma once

#include <windows.h>

namespace e2e {

// The program's thread has handled everything sent or posted to `window` before: two round
// trips, since a sent message is handled before any posted one, and the second is taken
// only once the posted one before it has been dispatched.
inline bool Settled(HWND window) {
  for (int trip = 0; trip < 2; ++trip) {
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored)) return false;
  }
  return true;
}

// The GUI thread of `window` in a move or size loop or in a menu; its state in `out`.
inline bool InModalLoop(HWND window, GUITHREADINFO* out = nullptr) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return false;
  if (out) *out = info;
  return (info.flags & (GUI_INMOVESIZE | GUI_INMENUMODE)) != 0;
}

}  // namespace e2e
