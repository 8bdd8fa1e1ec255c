// The keyboard and mouse messages of Windows as the rules name them, what the program's
// input has been, and the keys and presses the rules keep from a message box.
#pragma once

#include <windows.h>

#include "toolkit/rules/Activity.h"
#include "toolkit/rules/DoubleClick.h"
#include "toolkit/rules/Keys.h"

namespace toolkit::win32 {

inline Key KeyOfVirtualKey(WPARAM virtualKey) {
  struct Named {
    WPARAM virtualKey;
    Key key;
  };
  static constexpr Named kKeys[] = {
      {VK_TAB, Key::Tab},       {VK_RETURN, Key::Enter}, {VK_SPACE, Key::Space},
      {VK_ESCAPE, Key::Escape}, {VK_LEFT, Key::Left},    {VK_RIGHT, Key::Right},
      {VK_UP, Key::Up},         {VK_DOWN, Key::Down},
  };
  for (const Named& named : kKeys)
    if (named.virtualKey == virtualKey) return named.key;
  return Key::Other;
}

// Whether a WM_KEYDOWN or WM_CHAR is the key's auto-repeat: the key was already down.
inline bool IsRepeat(LPARAM keyData) { return (keyData & (LPARAM{1} << 30)) != 0; }

// The key-downs and characters the rules weigh, and whose each is: WM_SYSKEYDOWN and
// WM_SYSCHAR come with Alt held (Alt+F4, Alt+Space) and are the system's.
inline bool IsKeyDownOrCharacter(UINT message) {
  return message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSKEYDOWN ||
         message == WM_SYSCHAR;
}
inline KeyOwner KeyOwnerOf(UINT message) {
  return message == WM_SYSKEYDOWN || message == WM_SYSCHAR ? KeyOwner::System : KeyOwner::Program;
}

// A press of the main mouse button on a window, its frame included (the second press of a
// double click on one window comes as a double click message).
inline bool IsPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_NCLBUTTONDOWN ||
         message == WM_NCLBUTTONDBLCLK;
}
// A press as the rules take it: its time and the pointer on the desktop, as the message
// has them.
inline Press PressOf(const MSG& message) {
  return {static_cast<std::uint32_t>(message.time), message.pt.x, message.pt.y};
}
// The double-click time and rectangle the user has set; read at each press, so a change
// in the settings counts at once.
DoubleClickSpan SystemDoubleClick();

// What the program's input has been, shared by the toolkit, every screen window and the
// open boxes: the presses the second-click rule weighs.
struct InputState {
  SecondClickFilter presses;
};

// What a message to a screen window tells the timers' pace: a button's click, by the
// mouse, a key or another program, reaches its screen as a WM_COMMAND.
inline Activity ActivityOf(UINT message) {
  switch (message) {
    case WM_COMMAND:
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

// Whether the rules keep `message`, read by a message box's own loop, from the box
// (toolkit/win32/OpenBox.h).
bool KeptFromBox(InputState& input, const MSG& message);

}  // namespace toolkit::win32
