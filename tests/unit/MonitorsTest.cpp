// Which monitor a window belongs to, which the black screen covers, and which is the
// primary, on monitors whose work areas differ from their areas.
#include <gtest/gtest.h>

#include "tests/unit/Monitors.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Reach.h"

namespace {

using fixtures::kLeftOfThePrimary;
using fixtures::kTwoMonitors;
using toolkit::Monitor;
using toolkit::Rect;

TEST(Monitors, AWindowBelongsToTheWorkAreaThatHoldsMostOfItElseTheNearest) {
  const struct {
    const char* what;
    Rect frame;
    const Monitor* monitor;
  } cases[] = {
      // Across the boundary: 150 pixels on the left monitor's area, but only 50 of its
      // height in the left's work area against 200 in the primary's.
      {"mostly in the primary's work area", {-150, 550, 100, 750}, &kLeftOfThePrimary[1]},
      {"in the left's work area", {-900, 100, -700, 300}, &kLeftOfThePrimary[0]},
      // Above the left monitor, nearer it than the primary across.
      {"above the left monitor", {-1100, -400, -1000, -300}, &kLeftOfThePrimary[0]},
      {"below the left monitor's bar", {-1000, 900, -900, 1000}, &kLeftOfThePrimary[0]},
      {"far right of the primary", {2500, 500, 2600, 600}, &kLeftOfThePrimary[1]},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::MonitorOf(kLeftOfThePrimary, c.frame), c.monitor) << c.what;
  // Side by side, the right one 500 pixels lower: a window above it, or below the left
  // one, is nearer the other across than the one it stands over or under.
  const Monitor staggered[] = {{{0, 0, 1000, 1000}, {0, 0, 1000, 960}, false},
                               {{1000, 500, 2000, 1500}, {1000, 500, 2000, 1460}, true}};
  EXPECT_EQ(toolkit::MonitorOf(staggered, {1100, 100, 1200, 200}), &staggered[0]) << "above";
  EXPECT_EQ(toolkit::MonitorOf(staggered, {900, 1600, 950, 1700}), &staggered[1]) << "below";
}

TEST(Monitors, TheBlackScreenCoversTheMonitorWhoseWholeAreaHoldsMostOfItsScreen) {
  // 150 x 200 on the left's whole area (of it only 50 high in its work area), 100 x 200 on
  // the primary's.
  const Rect across{-150, 550, 100, 750};
  EXPECT_EQ(toolkit::MonitorToCover(kLeftOfThePrimary, &across), &kLeftOfThePrimary[0]);
  const Rect under{-500, 700, -400, 800};  // under the left's bar: in no work area
  EXPECT_EQ(toolkit::MonitorToCover(kLeftOfThePrimary, &under), &kLeftOfThePrimary[0]);
  EXPECT_EQ(toolkit::MonitorToCover(kLeftOfThePrimary, nullptr), &kLeftOfThePrimary[1]);
}

TEST(Monitors, ThePrimaryIsTheOneFlaggedElseTheFirst) {
  EXPECT_EQ(toolkit::PrimaryMonitor(kLeftOfThePrimary), &kLeftOfThePrimary[1]);
  const Monitor none[] = {{{0, 0, 800, 600}, {0, 0, 800, 560}, false},
                          {{800, 0, 1600, 600}, {800, 0, 1600, 600}, false}};
  EXPECT_EQ(toolkit::PrimaryMonitor(none), &none[0]);
  EXPECT_EQ(toolkit::PrimaryMonitor({}), nullptr);
  // A box with no screen opens centred in the primary's work area, not its whole area.
  EXPECT_EQ(toolkit::PlaceBox(kLeftOfThePrimary, nullptr, 200, 100), (toolkit::Point{860, 470}));
  EXPECT_EQ(toolkit::PlaceBox(none, nullptr, 200, 100), (toolkit::Point{300, 230}));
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

}  // namespace
