// What the toolkit decides whatever the platform: the timers' pace, the press that came
// before its screen, tab order, window placement, text that need not be set again and
// the enlarging of pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ShowData.h"
#include "toolkit/rules/FatalReport.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Pacing.h"
#include "toolkit/rules/Pixels.h"
#include "toolkit/rules/PressFilter.h"
#include "toolkit/rules/ShownText.h"
#include "toolkit/rules/TabOrder.h"

namespace {

using toolkit::TickPacer;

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

TEST(PressFilter, APressBeforeTheScreenWasShownReachesNoButtonOfIt) {
  const struct {
    bool shown;
    std::uint32_t shownAt, pressedAt;
    bool dropped;
  } cases[] = {
      {true, 1000, 999, true},    // the second click of a double click on the last screen
      {true, 1000, 1000, false},  // at the moment of showing
      {true, 1000, 1001, false},  // after
      {false, 1000, 999, false},  // never shown: no show to compare with
      {true, 0xFFFFFFF0u, 0xFFFFFFEFu, true},   // just before the tick count wraps
      {true, 0xFFFFFFF0u, 0x00000005u, false},  // after it wrapped
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::PressPrecedesShow(c.shown, c.shownAt, c.pressedAt), c.dropped)
        << c.shownAt << " / " << c.pressedAt;
}

TEST(TabOrder, FollowsTheTabIndicesAndTheEarlierControlOnATie) {
  const struct {
    std::vector<int> tabIndices;
    std::vector<std::size_t> order;
  } cases[] = {
      {{1, 0}, {1, 0}}, {{0, 1, 2}, {0, 1, 2}}, {{2, 0, 1}, {1, 2, 0}}, {{1, 1, 0}, {2, 0, 1}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::TabOrder(c.tabIndices), c.order);
}

TEST(Placement, CentresInTheWorkAreaAndKeepsALargeFrameReachable) {
  const struct {
    const char* what;
    toolkit::Rect work;
    int width, height;
    toolkit::Point at;
  } cases[] = {
      {"taskbar at the bottom", {0, 0, 1280, 760}, 200, 100, {540, 330}},
      {"taskbar at the top", {0, 40, 1280, 800}, 200, 100, {540, 370}},
      {"taskbar at the left", {60, 0, 1280, 800}, 200, 100, {570, 350}},
      {"larger than the work area", {0, 40, 640, 480}, 800, 600, {0, 40}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::CentredIn(c.work, c.width, c.height), c.at) << c.what;
}

TEST(Placement, TheBlackScreenCoversTheMonitorOfTheScreenItFollows) {
  const toolkit::Monitor monitors[] = {
      {{1280, 0, 3200, 1080}, {1280, 0, 3200, 1040}, false},  // right of the primary
      {{0, 0, 1280, 800}, {0, 40, 1280, 800}, true},          // primary, taskbar at the top
  };
  const toolkit::Rect onSecond{2000, 300, 2300, 400}, onPrimary{100, 100, 400, 200},
      mostlyOnSecond{1180, 100, 1480, 200}, offEvery{-900, -900, -800, -800};
  const struct {
    const char* what;
    const toolkit::Rect* reference;
    const toolkit::Monitor* covered;
  } cases[] = {
      {"on the second monitor", &onSecond, &monitors[0]},
      {"on the primary", &onPrimary, &monitors[1]},
      {"mostly on the second", &mostlyOnSecond, &monitors[0]},
      {"off every monitor", &offEvery, &monitors[1]},
      {"no screen to follow", nullptr, &monitors[1]},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::MonitorToCover(monitors, c.reference), c.covered) << c.what;
  EXPECT_EQ(toolkit::MonitorToCover({}, nullptr), nullptr);
}

TEST(Geometry, TwipsAndPicturePixelsScaleWithTheDpiRoundedToTheNearestPixel) {
  const struct {
    int twips, dpi, pixels;
  } twips[] = {{2970, 96, 198}, {2970, 144, 297}, {1335, 120, 111}, {675, 144, 68}, {0, 144, 0}};
  for (const auto& c : twips)
    EXPECT_EQ(toolkit::TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
  EXPECT_EQ(toolkit::ScalePixels(45, 144), 68);  // 67.5 rounds up
  EXPECT_EQ(toolkit::ScalePixels(51, 120), 64);
  EXPECT_EQ(toolkit::ScalePixels(44, 96), 44);
}

TEST(Pixels, ScalesNearestNeighbour) {
  const toolkit::Pixels source{2, 2, {1, 2, 3, 4}};
  const toolkit::Pixels twice = toolkit::ScaleNearest(source, 4, 4);
  EXPECT_EQ(twice.data,
            (std::vector<std::uint32_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
  const toolkit::Pixels oneAndAHalf = toolkit::ScaleNearest(source, 3, 3);
  EXPECT_EQ(oneAndAHalf.data, (std::vector<std::uint32_t>{1, 1, 2, 1, 1, 2, 3, 3, 4}));
}

TEST(ShownText, SetsOnlyAChangeAndAfterAFailureSetsAgain) {
  toolkit::ShownText title(u"Form4");
  std::vector<std::u16string> applied;
  bool fail = false;
  const auto apply = [&](const std::u16string& text) {
    applied.push_back(text);
    return fail ? toolkit::Status::Failed(5) : toolkit::Status::Ok();
  };
  EXPECT_TRUE(title.set(u"Form4", apply).ok);  // already shown
  EXPECT_TRUE(title.set(u"月", apply).ok);
  EXPECT_TRUE(title.set(u"月", apply).ok);
  fail = true;
  EXPECT_FALSE(title.set(u"火", apply).ok);  // a real change that fails is reported
  fail = false;
  EXPECT_TRUE(title.set(u"火", apply).ok);  // the same text again: not known to be shown
  EXPECT_TRUE(title.set(u"火", apply).ok);
  EXPECT_EQ(applied, (std::vector<std::u16string>{u"月", u"火", u"火"}));
}

TEST(FatalReport, NamesTheOperationAndTheSystemsReasonUnderItsOwnTitle) {
  EXPECT_EQ(toolkit::kFatalReportTitle, u"エラー");
  // None of the show's own titles, so the report is never taken for part of the show.
  const showdata::Show& show = showdata::TheShow();
  std::vector<std::u16string> titles = {show.applicationTitle, show.warningBox.title};
  for (const auto* table : {&show.standardTitles, &show.questionTitles})
    titles.insert(titles.end(), table->begin(), table->end());
  for (const auto* boxes : {&show.openingBoxes, &show.closingBoxes})
    for (const showdata::Box& box : *boxes) titles.push_back(box.title);
  for (const showdata::Screen& screen : show.screens) titles.push_back(screen.initialTitle);
  for (const std::u16string& title : titles) EXPECT_NE(toolkit::kFatalReportTitle, title);
  const struct {
    toolkit::Operation operation;
    std::uint32_t code;
    std::u16string systemText;
    std::u16string report;
  } cases[] = {
      {toolkit::Operation::Show, 5, u"アクセスが拒否されました。\r\n",
       u"ウィンドウの表示に失敗しました。\r\nアクセスが拒否されました。\uFF080x00000005\uFF09"},
      {toolkit::Operation::Relayout, 0x88982F50u, u"",
       u"表示倍率に合わせた配置に失敗しました。\r\nエラー 0x88982F50"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::FatalReportText(c.operation, c.code, c.systemText), c.report);
}

}  // namespace
