// What a key does, as on Windows' dialog-style windows. On a screen, Tab and Shift+Tab,
// and the arrows as on Windows' boxes (Right and Down forward, Left and Up back), move the
// focus among its buttons in tab order, round and round; Space and Enter press the
// focused button. No other key does anything: the letters in the captions are no access
// keys, and no button is a default or cancel button, so Y, N and Esc stay inert. Only
// buttons take the focus, never a label or a picture. On an OK-only message box, Enter,
// Space and Esc all answer OK. A key held down presses and answers once: its repeats
// only move the focus. While a box is open it takes every key, and no screen does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace toolkit {

// Explicit values, as they cross to the page: its script knows each key by name and
// learns its value at start-up (toolkit/web/PageEvents.h).
enum class Key : std::uint8_t {
  Tab = 0,
  Enter = 1,
  Space = 2,
  Escape = 3,
  Other = 4,
  Left = 5,
  Right = 6,
  Up = 7,
  Down = 8,
};

enum class KeyAction { None, FocusNext, FocusPrevious, Press };

constexpr KeyAction ScreenKeyAction(Key key, bool shift, bool repeated) {
  switch (key) {
    case Key::Tab:
      return shift ? KeyAction::FocusPrevious : KeyAction::FocusNext;
    case Key::Right:
    case Key::Down:
      return KeyAction::FocusNext;
    case Key::Left:
    case Key::Up:
      return KeyAction::FocusPrevious;
    case Key::Enter:
    case Key::Space:
      return repeated ? KeyAction::None : KeyAction::Press;
    case Key::Escape:
    case Key::Other:
      break;
  }
  return KeyAction::None;
}

// Which keys answer an OK box. Whether a held key's repeat reaches the box at all is
// KeyGoesOn's to say, not this.
constexpr bool KeyAnswersBox(Key key) {
  return key == Key::Enter || key == Key::Space || key == Key::Escape;
}

// Which of the program's windows takes a key: an open box, else the screen in front.
enum class KeyTarget { Box, Screen, Nothing };

constexpr KeyTarget KeyTargetOf(bool boxOpen, bool screenInFront) {
  return boxOpen ? KeyTarget::Box : screenInFront ? KeyTarget::Screen : KeyTarget::Nothing;
}

// Whose a key is: the program's own, or the system's, pressed with Alt held (Alt+F4
// closes the window or box it reaches, Alt+Space opens its window menu).
enum class KeyOwner : std::uint8_t { Program, System };

// Whether a key-down (or the character it makes) goes on to the window that takes it,
// before that window's own rules. A key held down acts once, whoever it belongs to: its
// auto-repeat reaches an open box not at all, neither answering it nor the next box that
// opens under the same held key, and a system key's repeat does nothing on a screen, so a
// held Alt+F4 closes at most once. Only the program's own keys repeat on a screen, where
// the focus keys move the focus while held and the rest press nothing (ScreenKeyAction).
constexpr bool KeyGoesOn(KeyTarget target, KeyOwner owner, bool repeated) {
  return !repeated || (target == KeyTarget::Screen && owner == KeyOwner::Program);
}

enum class ControlKind { Picture, Label, Button };

constexpr bool TakesFocus(ControlKind kind) { return kind == ControlKind::Button; }

// The position in tab order that the focus moves to from `current`, among `count`
// buttons, wrapping round at either end.
constexpr std::size_t NextInTabOrder(std::size_t current, std::size_t count, bool backwards) {
  if (count == 0) return 0;
  return backwards ? (current + count - 1) % count : (current + 1) % count;
}

// Where the focus is after `action`, from position `current` in tab order among `count`
// buttons; one button keeps it.
constexpr std::size_t FocusAfter(KeyAction action, std::size_t current, std::size_t count) {
  switch (action) {
    case KeyAction::FocusNext:
      return NextInTabOrder(current, count, false);
    case KeyAction::FocusPrevious:
      return NextInTabOrder(current, count, true);
    case KeyAction::None:
    case KeyAction::Press:
      break;
  }
  return current;
}

}  // namespace toolkit
