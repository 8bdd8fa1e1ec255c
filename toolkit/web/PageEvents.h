// What the page tells the program: the kinds of event it queues, the keys, and the record
// it writes each event into. The page's script knows all of these by name only: the
// program hands it every name with its value at start-up (kPageNames), so nothing here is
// kept in step by hand with page.js.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/rules/Keys.h"

namespace toolkit::web {

enum class PageEventKind : std::int32_t { None = 0, Click = 1, Close = 2, Key = 3, Answer = 4 };

// What a key event carries besides its key, as bits.
enum PageKeyFlag : std::int32_t { kShiftFlag = 1, kRepeatedFlag = 2 };

// One event as the page writes it into the program's memory: 32-bit integers and a double
// at offsets the page is told.
struct PageEvent {
  std::int32_t window = 0;   // a click or close: the window's id
  std::int32_t control = 0;  // a click: the button's id; an answer: the box's id
  std::int32_t key = 0;      // a key: a toolkit::Key
  std::int32_t flags = 0;    // a key: PageKeyFlag bits
  double pressedAt = 0;      // a click: when its press was made, on the page's clock (ms)
};

// The page writes the integers through a 32-bit view and the double through a 64-bit one.
static_assert(offsetof(PageEvent, window) % 4 == 0 && offsetof(PageEvent, control) % 4 == 0 &&
              offsetof(PageEvent, key) % 4 == 0 && offsetof(PageEvent, flags) % 4 == 0);
static_assert(offsetof(PageEvent, pressedAt) % 8 == 0 && alignof(PageEvent) == 8);
static_assert(sizeof(PageEvent) == 24, "four integers and a double, no padding");

struct PageName {
  std::string_view group, name;
  std::int32_t value;
};

constexpr std::int32_t Value(Key key) { return static_cast<std::int32_t>(key); }
constexpr std::int32_t Value(PageEventKind kind) { return static_cast<std::int32_t>(kind); }

// Every name the page's script reads. Keys are named as the page's keyboard events name
// them (KeyboardEvent.key); any other key is otherKey.
inline constexpr PageName kPageNames[] = {
    {"kind", "None", Value(PageEventKind::None)},
    {"kind", "Click", Value(PageEventKind::Click)},
    {"kind", "Close", Value(PageEventKind::Close)},
    {"kind", "Key", Value(PageEventKind::Key)},
    {"kind", "Answer", Value(PageEventKind::Answer)},
    {"field", "window", offsetof(PageEvent, window)},
    {"field", "control", offsetof(PageEvent, control)},
    {"field", "key", offsetof(PageEvent, key)},
    {"field", "flags", offsetof(PageEvent, flags)},
    {"field", "pressedAt", offsetof(PageEvent, pressedAt)},
    {"flag", "shift", kShiftFlag},
    {"flag", "repeated", kRepeatedFlag},
    {"key", "Tab", Value(Key::Tab)},
    {"key", "Enter", Value(Key::Enter)},
    {"key", " ", Value(Key::Space)},
    {"key", "Escape", Value(Key::Escape)},
    {"event", "otherKey", Value(Key::Other)},
};

}  // namespace toolkit::web
