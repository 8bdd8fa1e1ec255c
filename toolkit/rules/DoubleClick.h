// The second click of a double click presses nothing on what the first click brought up.
// A person double-clicks out of habit: the first click's handler moves the show on, and
// the second press, made within the system's double-click time and rectangle of the
// first, lands on the next screen (or the box it opened), perhaps on its button. Such a
// press is dropped wherever it lands; a click after that time is a click again. The input
// rules (InputArbiter.h) weigh it after the press made before a show (PressFilter.h).
#pragma once

#include <cstdint>
#include <optional>

namespace toolkit {

// A press of the main mouse button: when (the platform's millisecond tick count, which
// wraps around) and where, in the coordinates of the whole desktop (on a page: the page's
// CSS pixels), so that it compares across windows at different places.
struct Press {
  std::uint32_t time = 0;
  int x = 0, y = 0;
};

// What the system counts as a double click: the second press within `timeMs` of the first
// and inside a `width` x `height` rectangle centred on it.
struct DoubleClickSpan {
  std::uint32_t timeMs = 500;
  int width = 4, height = 4;
};

// Windows' defaults; the page, which cannot ask, uses them too.
inline constexpr DoubleClickSpan kDefaultDoubleClick{};

// Whether two presses `distance` apart along one axis are near enough for a double click
// whose rectangle is `extent` across, centred on the first.
constexpr bool NearEnough(int distance, int extent) {
  return (distance < 0 ? -distance : distance) <= extent / 2;
}

// Whether `second` is the second click of a double click that began with `first`.
constexpr bool SecondClickOf(const Press& first, const Press& second, const DoubleClickSpan& span) {
  const std::uint32_t elapsed = second.time - first.time;  // modulo the wrap
  return elapsed < span.timeMs && NearEnough(second.x - first.x, span.width) &&
         NearEnough(second.y - first.y, span.height);
}

// The presses the platform reads, in order, and the clicks they made.
class SecondClickFilter {
 public:
  explicit SecondClickFilter(const DoubleClickSpan& span = kDefaultDoubleClick) : span_(span) {}

  // A press about to reach a window of the program: false when it is the second click of
  // a double click whose first press changed the screen, and goes nowhere. A press that
  // passes is the one a click handler may run for next.
  bool passes(const Press& press) {
    if (changer_ && SecondClickOf(*changer_, press, span_)) return false;
    changer_.reset();
    pending_ = press;
    return true;
  }
  // A button's click handler is about to run: if a press is still down or being released,
  // the click is its own and that press changes the screen. A click made with a key
  // changes nothing here.
  void clicked() {
    if (pending_) changer_ = pending_;
    pending_.reset();
  }
  // The press that passed last has been released; a click after this is not its own.
  void released() { pending_.reset(); }

  void setSpan(const DoubleClickSpan& span) { span_ = span; }

 private:
  DoubleClickSpan span_;
  std::optional<Press> pending_;  // passed, its click not yet made
  std::optional<Press> changer_;  // the press whose click last ran a handler
};

}  // namespace toolkit
