// A window about to be shown has the refreshes it owes first, whatever the pace: it never
// comes to the front with what a refresh set before the latest click.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/rules/Pacing.h"

namespace {

using toolkit::TickPacer;

// Two windows, each with a 1 ms title timer; the second also has a 3500 ms timer.
struct TwoWindows {
  TickPacer pacer;
  std::vector<std::string> ticks;
  int first = 0, second = 0;  // the windows' keys

  TwoWindows() {
    pacer.add(
        1, 0, [this] { ticks.push_back("first title"); }, &first);
    pacer.add(
        1, 0, [this] { ticks.push_back("second title"); }, &second);
    pacer.add(
        3500, 0, [this] { ticks.push_back("second closing"); }, &second);
  }
  std::vector<std::string> beforeShowing(const int& window) {
    ticks.clear();
    pacer.refreshOwed(&window);
    return ticks;
  }
};

TEST(RefreshBeforeShow, AWindowHasItsOwedRefreshesOnceAndNoOtherTimerTicks) {
  TwoWindows show;
  using Ticks = std::vector<std::string>;
  // Made a moment ago: each refresh owes its first tick.
  EXPECT_EQ(show.beforeShowing(show.second), Ticks{"second title"});
  EXPECT_EQ(show.beforeShowing(show.second), Ticks{}) << "already refreshed";
  // The other window's refresh still owes its tick, and the pace still asks for it.
  EXPECT_EQ(show.pacer.pace(0), std::optional<std::uint64_t>{10});
  show.pacer.beat(10);
  EXPECT_EQ(show.pacer.pace(10), std::optional<std::uint64_t>{3490}) << "rests but for 3500";
  // A click at rest: showing the first window refreshes it at once, with no beat.
  show.pacer.noteActivity();
  EXPECT_EQ(show.beforeShowing(show.first), Ticks{"first title"});
  // Past the slow timer's time, showing its window still does not tick it.
  show.pacer.noteActivity();
  EXPECT_EQ(show.beforeShowing(show.second), Ticks{"second title"});
}

}  // namespace
