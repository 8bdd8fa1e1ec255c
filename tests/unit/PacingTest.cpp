// The timers' pace at its edges: what counts as a refresh, a slow timer beaten late, and
// which of the user's and the show's doings wake the show from its rest.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "toolkit/rules/Activity.h"
#include "toolkit/rules/Pacing.h"

namespace {

using toolkit::TickPacer;
using Pace = std::optional<std::uint64_t>;

// A timer of 10 ms, the quickest pace Windows gives, refreshes as a 1 ms one does: once
// ticked, the show rests. One of 11 ms keeps its own time.
TEST(TickPacer, ATimerOfTenMillisecondsOrLessIsATitleRefresh) {
  const struct {
    std::uint64_t intervalMs;
    Pace afterItsTick;
  } cases[] = {{1, std::nullopt}, {10, std::nullopt}, {11, 11}, {250, 250}};
  for (const auto& c : cases) {
    TickPacer pacer;
    int ticks = 0;
    pacer.add(c.intervalMs, 0, [&] { ++ticks; });
    EXPECT_EQ(pacer.pace(0), Pace{c.intervalMs > 10 ? c.intervalMs : 10}) << c.intervalMs;
    pacer.beat(c.intervalMs);
    EXPECT_EQ(ticks, 1) << c.intervalMs;
    EXPECT_EQ(pacer.pace(c.intervalMs), c.afterItsTick) << c.intervalMs;
  }
}

// The black screen's 3500 ms timer beaten 100 ms late still falls due at 7000, then 10500:
// its deadlines do not drift by the lateness of a beat.
TEST(TickPacer, ASlowTimerBeatenLateKeepsItsDeadlines) {
  TickPacer pacer;
  int ticks = 0;
  pacer.add(3500, 0, [&] { ++ticks; });
  pacer.beat(3600);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(pacer.pace(3600), Pace{3400});
  pacer.beat(6999);
  EXPECT_EQ(ticks, 1);
  pacer.beat(7000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(pacer.pace(7000), Pace{3500});
}

// At rest, what the user or the show does wakes the titles for one beat; a pointer that
// merely moves, and anything else, leaves the show resting.
TEST(TickPacer, APressOrKeyWakesTheRestingShowAndNothingElse) {
  using toolkit::Activity;
  const struct {
    Activity activity;
    bool wakes;
  } cases[] = {
      {Activity::Press, true},
      {Activity::Key, true},
      {Activity::PointerMove, false},
      {Activity::Other, false},
  };
  for (const auto& c : cases) {
    TickPacer pacer;
    pacer.add(1, 0, [] {});
    pacer.beat(10);
    ASSERT_EQ(pacer.pace(10), std::nullopt);
    // As the platforms hand on what they read.
    if (toolkit::QuickensPace(c.activity)) pacer.noteActivity();
    EXPECT_EQ(pacer.pace(500), c.wakes ? Pace{10} : std::nullopt) << static_cast<int>(c.activity);
  }
}

}  // namespace
