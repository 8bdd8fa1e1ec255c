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

// A pacer with a 1 ms title timer and a 3500 ms closing timer, both added at time 0,
// recording which ticks at which beat.
struct PacedShow {
  TickPacer pacer;
  std::vector<std::string> ticks;

  PacedShow() {
    pacer.add(1, 0, [this] { ticks.push_back("title"); });
    pacer.add(3500, 0, [this] { ticks.push_back("closing"); });
  }
  std::vector<std::string> beat(std::uint64_t now) {
    ticks.clear();
    pacer.beat(now);
    return ticks;
  }
};

TEST(TickPacer, BeatsOnceAfterActivityThenRestsAndTheSlowTimerStillFallsDueOnTime) {
  PacedShow show;
  const struct {
    std::uint64_t now;
    bool activity;                   // a click, key, box or screen change at `now`
    bool beat;                       // a beat at `now` before asking
    std::vector<std::string> ticks;  // what that beat ticks
    std::optional<std::uint64_t> pace;
  } rows[] = {
      {0, false, false, {}, 10},                        // the title owes its first tick
      {10, false, true, {"title"}, 3490},               // it has: only the closing timer is left
      {3300, false, false, {}, 200},                    // no beat in between
      {3495, false, false, {}, 10},                     // never below the quickest pace
      {3500, false, true, {"title", "closing"}, 3500},  // the closing timer on time
      {5000, true, false, {}, 10},                      // a click: the title owes a tick again
      {5010, false, true, {"title"}, 1990},             // and has it
  };
  for (const auto& row : rows) {
    if (row.activity) show.pacer.noteActivity();
    if (row.beat) {
      EXPECT_EQ(show.beat(row.now), row.ticks) << "at " << row.now;
    }
    EXPECT_EQ(show.pacer.pace(row.now), row.pace) << "at " << row.now;
  }
}

// Four screens whose 1 ms timers set their titles from the day, as the show's do, hidden
// or not: the pacer knows nothing of which one is shown.
TEST(TickPacer, RestsWithNoBeatUntilAClickWhoseNextBeatBringsEveryTitleToTheNewDay) {
  struct {
    TickPacer pacer;
    int day = 0;
    std::vector<int> titles = std::vector<int>(4, -1);
  } show;
  for (int& title : show.titles) show.pacer.add(1, 0, [&show, &title] { title = show.day; });
  const std::optional<std::uint64_t> rest;
  ASSERT_EQ(show.pacer.pace(0), std::optional<std::uint64_t>{10});
  show.pacer.beat(10);
  EXPECT_EQ(show.titles, std::vector<int>(4, 0));
  for (const std::uint64_t now : {10u, 11u, 1000u, 3600000u})
    EXPECT_EQ(show.pacer.pace(now), rest) << "at " << now;
  // A click at rest: the day moves on in its handler, after the click was noted.
  show.pacer.noteActivity();
  show.day = 1;
  const std::optional<std::uint64_t> wake = show.pacer.pace(3600000);
  ASSERT_EQ(wake, std::optional<std::uint64_t>{10});
  show.pacer.beat(3600000 + *wake);
  EXPECT_EQ(show.titles, std::vector<int>(4, 1));
  EXPECT_EQ(show.pacer.pace(3600010), rest);
}

TEST(TickPacer, EachDueTimerTicksOnceABeatAndALateTimerDoesNotCatchUp) {
  PacedShow show;
  const struct {
    std::uint64_t now;
    std::vector<std::string> ticks;
  } beats[] = {
      {0, {}},                       // nothing is due before its first interval
      {1, {"title"}},                //
      {1, {}},                       // the same moment again: already ticked
      {260, {"title"}},              // 259 ms late: one tick, not 259
      {261, {"title"}},              // and the next one a full interval later
      {3499, {"title"}},             //
      {3500, {"title", "closing"}},  // the closing timer on time
      {3501, {"title"}},             //
      {7000, {"title", "closing"}},  // every 3500 ms after that
  };
  for (const auto& beat : beats) EXPECT_EQ(show.beat(beat.now), beat.ticks) << "at " << beat.now;
}

TEST(TickPacer, ABeatInsideAHandlersBoxDoesNotTickTheSameTimerAgain) {
  TickPacer pacer;
  int outer = 0, inner = 0;
  pacer.add(3500, 0, [&] {
    ++outer;
    // The handler opens a box; its loop beats while the box is open.
    pacer.beat(3600);
    pacer.beat(4000);
  });
  pacer.add(1, 0, [&] { ++inner; });
  pacer.beat(3500);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 2);  // the title timer went on ticking inside the box
}

TEST(TickPacer, ATimerAddedByAHandlerTicksOneIntervalLater) {
  // A handler holds at most two pointers: the handlers share the test's state through one.
  struct {
    TickPacer pacer;
    std::uint64_t now = 0;
    std::vector<std::uint64_t> ticks;  // when the added timer ticked
    bool added = false;
  } t;
  t.pacer.add(1, 0, [&t] {
    if (t.added) return;
    t.added = true;
    t.pacer.add(5, t.now, [&t] { t.ticks.push_back(t.now); });
  });
  for (t.now = 1; t.now <= 12; ++t.now) t.pacer.beat(t.now);
  // Added at 1 during that beat: due at 6 and 11, not in the beat that added it.
  EXPECT_EQ(t.ticks, (std::vector<std::uint64_t>{6, 11}));
}

}  // namespace
