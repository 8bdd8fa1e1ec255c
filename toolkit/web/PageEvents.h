// What the page tells the program: the kinds of event it queues, the keys, the record it
// writes each event into, and the record of where a window stands on it. The page's script knows
// all of these by name only: the program hands it every name with its value at start-up
// (kPageNames), so nothing here is kept in step by hand with the page script. The other way,
// the names of the kinds of box, by which the page finds a box's icon and sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Activity.h"
#include "toolkit/rules/Keys.h"

namespace toolkit::web {

// Resize: the page's visible area changed (the browser resized or zoomed, a phone turned).
enum class PageEventKind : std::int32_t {
  None = 0,
  Click = 1,
  Close = 2,
  Key = 3,
  Answer = 4,
  Resize = 5
};

// What a key event carries besides its key, as bits.
enum PageKeyFlag : std::int32_t { kShiftFlag = 1, kRepeatedFlag = 2 };

// One event as the page writes it into the program's memory: 32-bit integers and a double
// at offsets the page is told.
struct PageEvent {
  std::int32_t window = 0;    // a click or close: the window's id
  std::int32_t control = 0;   // a click: the button's id; an answer: the box's id
  std::int32_t key = 0;       // a key: a toolkit::Key
  std::int32_t flags = 0;     // a key: PageKeyFlag bits
  std::int32_t pressedX = 0;  // a click, close or answer: where its press was made on the
  std::int32_t pressedY = 0;  // page (CSS pixels from its top-left corner, rounded)
  double pressedAt = 0;       // ... and when, on the page's clock (ms); NaN if it had none
};

// The page writes the integers through a 32-bit view and the double through a 64-bit one.
static_assert(offsetof(PageEvent, window) % 4 == 0 && offsetof(PageEvent, control) % 4 == 0 &&
              offsetof(PageEvent, key) % 4 == 0 && offsetof(PageEvent, flags) % 4 == 0 &&
              offsetof(PageEvent, pressedX) % 4 == 0 && offsetof(PageEvent, pressedY) % 4 == 0);
static_assert(offsetof(PageEvent, pressedAt) % 8 == 0 && alignof(PageEvent) == 8);
static_assert(sizeof(PageEvent) == 32, "six integers and a double, no padding");

// A window's frame as it stands in the page, how far down from its top edge its caption bar
// reaches (0 without one), and the page's size, in CSS pixels.
struct PageFrame {
  double left = 0, top = 0, width = 0, height = 0;
  double pageWidth = 0, pageHeight = 0;
  double captionBottom = 0;
};

static_assert(offsetof(PageFrame, left) % 8 == 0 && offsetof(PageFrame, top) % 8 == 0 &&
              offsetof(PageFrame, width) % 8 == 0 && offsetof(PageFrame, height) % 8 == 0 &&
              offsetof(PageFrame, pageWidth) % 8 == 0 && offsetof(PageFrame, pageHeight) % 8 == 0 &&
              offsetof(PageFrame, captionBottom) % 8 == 0);
static_assert(sizeof(PageFrame) == 7 * sizeof(double), "seven doubles, no padding");

struct PageName {
  std::string_view group, name;
  std::int32_t value;
};

constexpr std::int32_t Value(Key key) { return static_cast<std::int32_t>(key); }
constexpr std::int32_t Value(PageEventKind kind) { return static_cast<std::int32_t>(kind); }

// What each kind of event is, as the timers' pace counts it: a click on a button or a box,
// or on a close button, is a press.
constexpr Activity ActivityOf(PageEventKind kind) {
  switch (kind) {
    case PageEventKind::Click:
    case PageEventKind::Close:
    case PageEventKind::Answer:
      return Activity::Press;
    case PageEventKind::Key:
      return Activity::Key;
    case PageEventKind::Resize:
    case PageEventKind::None:
      break;
  }
  return Activity::Other;
}

// Each kind of box as the page names its icon (the box template's data-icon) and its sound.
constexpr std::string_view BoxKindName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Plain:
      break;
    case BoxKind::Information:
      return "information";
    case BoxKind::Stop:
      return "stop";
  }
  return "none";
}

// Every name the page's script reads. Keys are named as the page's keyboard events name
// them (KeyboardEvent.key); any other key is otherKey.
inline constexpr PageName kPageNames[] = {
    {"kind", "None", Value(PageEventKind::None)},
    {"kind", "Click", Value(PageEventKind::Click)},
    {"kind", "Close", Value(PageEventKind::Close)},
    {"kind", "Key", Value(PageEventKind::Key)},
    {"kind", "Answer", Value(PageEventKind::Answer)},
    {"kind", "Resize", Value(PageEventKind::Resize)},
    {"field", "window", offsetof(PageEvent, window)},
    {"field", "control", offsetof(PageEvent, control)},
    {"field", "key", offsetof(PageEvent, key)},
    {"field", "flags", offsetof(PageEvent, flags)},
    {"field", "pressedX", offsetof(PageEvent, pressedX)},
    {"field", "pressedY", offsetof(PageEvent, pressedY)},
    {"field", "pressedAt", offsetof(PageEvent, pressedAt)},
    {"frame", "left", offsetof(PageFrame, left)},
    {"frame", "top", offsetof(PageFrame, top)},
    {"frame", "width", offsetof(PageFrame, width)},
    {"frame", "height", offsetof(PageFrame, height)},
    {"frame", "pageWidth", offsetof(PageFrame, pageWidth)},
    {"frame", "pageHeight", offsetof(PageFrame, pageHeight)},
    {"frame", "captionBottom", offsetof(PageFrame, captionBottom)},
    {"flag", "shift", kShiftFlag},
    {"flag", "repeated", kRepeatedFlag},
    {"key", "Tab", Value(Key::Tab)},
    {"key", "Enter", Value(Key::Enter)},
    {"key", " ", Value(Key::Space)},
    {"key", "Escape", Value(Key::Escape)},
    {"key", "ArrowLeft", Value(Key::Left)},
    {"key", "ArrowRight", Value(Key::Right)},
    {"key", "ArrowUp", Value(Key::Up)},
    {"key", "ArrowDown", Value(Key::Down)},
    {"event", "otherKey", Value(Key::Other)},
};

}  // namespace toolkit::web
