// What a key does, as on Windows' dialog-style windows. On a screen, Tab and Shift+Tab
// move the focus among its buttons in tab order, round and round, and Space and Enter
// press the focused button; no other key does anything: the letters in the captions are
// no access keys, and no button is a default or cancel button, so Y, N and Esc stay inert.
// On an OK-only message box, Enter, Space and Esc all answer OK. A key held down presses
// and answers once: its repeats only move the focus.
#pragma once

#include <cstddef>

namespace toolkit {

enum class Key { Tab, Enter, Space, Escape, Other };

enum class KeyAction { None, FocusNext, FocusPrevious, Press };

constexpr KeyAction ScreenKeyAction(Key key, bool shift, bool repeated) {
  switch (key) {
    case Key::Tab:
      return shift ? KeyAction::FocusPrevious : KeyAction::FocusNext;
    case Key::Enter:
    case Key::Space:
      return repeated ? KeyAction::None : KeyAction::Press;
    case Key::Escape:
    case Key::Other:
      break;
  }
  return KeyAction::None;
}

constexpr bool KeyAnswersBox(Key key, bool repeated) {
  return !repeated && (key == Key::Enter || key == Key::Space || key == Key::Escape);
}

// The position in tab order that the focus moves to from `current`, among `count`
// buttons, wrapping round at either end.
constexpr std::size_t NextInTabOrder(std::size_t current, std::size_t count, bool backwards) {
  if (count == 0) return 0;
  return backwards ? (current + count - 1) % count : (current + 1) % count;
}

}  // namespace toolkit
