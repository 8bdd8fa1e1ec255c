// The keyboard and mouse messages of Windows as the rules name them, and the filter that
// keeps a held key's repeats away from a message box, whose own loop reads them.
#pragma once

#include <windows.h>

#include "toolkit/rules/Activity.h"
#include "toolkit/rules/Keys.h"

namespace toolkit::win32 {

inline Key KeyOfVirtualKey(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return Key::Tab;
    case VK_RETURN:
      return Key::Enter;
    case VK_SPACE:
      return Key::Space;
    case VK_ESCAPE:
      return Key::Escape;
    case VK_LEFT:
      return Key::Left;
    case VK_RIGHT:
      return Key::Right;
    case VK_UP:
      return Key::Up;
    case VK_DOWN:
      return Key::Down;
    default:
      return Key::Other;
  }
}

// Whether a WM_KEYDOWN or WM_CHAR is the key's auto-repeat: the key was already down.
inline bool IsRepeat(LPARAM keyData) { return (keyData & (LPARAM{1} << 30)) != 0; }

// What a message read by the program's loop tells the timers' pace.
inline Activity ActivityOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
      return Activity::Press;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return Activity::Key;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      return Activity::PointerMove;
    default:
      return Activity::Other;
  }
}

// A box's own loop hands each message it reads to the thread's message filters first; one
// that returns nonzero keeps the message from the box.
LRESULT CALLBACK FilterBoxKeys(int code, WPARAM wParam, LPARAM lParam);

// For as long as it lives, the thread's message boxes see no key the rules keep from a
// box: a held key answers one box, and the next box that opens under it stays.
class BoxKeyFilter {
 public:
  BoxKeyFilter()
      : hook_(SetWindowsHookExW(WH_MSGFILTER, &FilterBoxKeys, nullptr, GetCurrentThreadId())) {}
  ~BoxKeyFilter() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  BoxKeyFilter(const BoxKeyFilter&) = delete;
  BoxKeyFilter& operator=(const BoxKeyFilter&) = delete;

 private:
  // Null when Windows refused the hook: the boxes then take every key, repeats included.
  HHOOK hook_;
};

}  // namespace toolkit::win32
