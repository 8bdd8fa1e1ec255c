// Hot tracking of the buttons: a button turns hot (BM_GETSTATE reports BST_HOT) soon after
// the pointer comes onto it, stays hot while the pointer rests there, and turns cold soon
// after the pointer leaves, wherever it goes.
#include <commctrl.h>

#include <algorithm>
#include <functional>

#include "Session.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr driver::Millis kBound = 500ms;

bool IsHot(HWND button) {
  DWORD_PTR state = 0;
  if (!SendMessageTimeoutW(button, BM_GETSTATE, 0, 0, SMTO_ABORTIFHUNG, 2000, &state)) return false;
  return (state & BST_HOT) != 0;
}

// A bare spot of the screen's client area: its bottom-left corner, below the label and
// left of the buttons.
POINT BareSpotOf(HWND screen) {
  const driver::Rect inside = driver::ClientRectOnScreen(screen);
  return {inside.left + 4, inside.bottom - 4};
}

struct Way {
  const char* name;
  // Where the pointer goes when it leaves `button` of Form4.
  std::function<POINT(HWND form4, HWND button)> to;
};

const Way kWays[] = {
    {"onto the screen beside it", [](HWND form4, HWND) { return BareSpotOf(form4); }},
    {"off the window onto the desktop",
     [](HWND form4, HWND) {
       const driver::Rect outside = driver::WindowRect(form4);
       return POINT{outside.left / 2, outside.top + outside.height() / 2};
     }},
    {"onto the other button",
     [](HWND form4, HWND button) {
       const int other =
           GetDlgCtrlID(button) == driver::kCommand1 ? driver::kCommand2 : driver::kCommand1;
       return driver::WindowRect(driver::Child(form4, other)).centre();
     }},
};

// Moves the pointer to `at` and waits until it stays there; true if it does. In a Wine
// virtual desktop a move made by another process is at times followed by a late echo of
// the position before, which puts the pointer back there (and the window under it may
// hear of its return only at the next move); the move is then made again.
bool Place(POINT at) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    driver::MoveCursor(at);
    auto since = Clock::now();
    const bool stays = driver::WaitFor(
        [&] {
          POINT now{};
          GetCursorPos(&now);
          if (now.x != at.x || now.y != at.y) since = Clock::now();
          return Clock::now() - since >= 100ms;
        },
        400ms);
    if (stays) return true;
  }
  return false;
}

// Brings the pointer to `to` as a hand does: onto a spot beside it, then the last pixels.
// Returns when that last move was made.
Clock::time_point PointerTo(POINT to) {
  Place({to.x - 2, to.y - 1});
  const auto last = Clock::now();
  Place(to);
  return last;
}

// Whether `condition` holds within the bound, counted from `start`.
bool WithinBound(Clock::time_point start, const std::function<bool()>& condition) {
  const auto left = kBound - std::chrono::duration_cast<driver::Millis>(Clock::now() - start);
  return driver::WaitFor(condition, std::max(left, driver::Millis(0)));
}

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(Hover, ButtonsTurnHotUnderThePointerAndColdWhenItLeaves) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  for (Form form : {Form::Form1, Form::Form2, Form::Form3}) {
    ASSERT_NE(show.ExpectScreen(form, 0), nullptr);
    ASSERT_NO_FATAL_FAILURE(show.Forward(form));
  }
  HWND form4 = show.ExpectScreen(Form::Form4, 0);
  ASSERT_NE(form4, nullptr);
  ASSERT_TRUE(driver::BringToFront(form4));
  long long slowestHot = 0, slowestCold = 0;
  for (int id : {driver::kCommand1, driver::kCommand2}) {
    HWND button = driver::Child(form4, id);
    ASSERT_NE(button, nullptr);
    for (const Way& way : kWays) {
      SCOPED_TRACE("button " + std::to_string(id) + ", pointer leaving " + way.name);
      PointerTo(BareSpotOf(form4));
      ASSERT_TRUE(driver::WaitFor([&] { return !IsHot(button); }, 2s))
          << "hot before the pointer came";

      auto start = PointerTo(driver::WindowRect(button).centre());
      EXPECT_TRUE(WithinBound(start, [&] { return IsHot(button); }))
          << "not hot " << kBound.count() << " ms after the pointer came onto it";
      slowestHot = std::max(slowestHot, MsSince(start));

      // Resting there, past the system's hover time, it stays hot.
      Sleep(1000);
      ASSERT_TRUE(show.program().Settled());
      EXPECT_TRUE(IsHot(button)) << "went cold while the pointer rested on it";

      start = PointerTo(way.to(form4, button));
      EXPECT_TRUE(WithinBound(start, [&] { return !IsHot(button); }))
          << "still hot " << kBound.count() << " ms after the pointer left";
      slowestCold = std::max(slowestCold, MsSince(start));
    }
  }
  Report("hot tracking: hot after at most " + std::to_string(slowestHot) +
         " ms, cold after at most " + std::to_string(slowestCold) + " ms");
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
