// What the cases of other programs' messages read of the program between messages.
#pragma once

#include <windows.h>

#include "Driver.h"

namespace e2e {

// The program's thread has handled what was sent to `window` and the message posted before.
using driver::Settled;

// The GUI thread of `window` in a move or size loop or in a menu; its state in `out`.
inline bool InModalLoop(HWND window, GUITHREADINFO* out = nullptr) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return false;
  if (out) *out = info;
  return (info.flags & (GUI_INMOVESIZE | GUI_INMENUMODE)) != 0;
}

}  // namespace e2e
