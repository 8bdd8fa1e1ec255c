// Where a shown window goes, and where a message box opens: centred on the primary at the
// first show, kept where it was left while on a monitor, a large frame kept reachable.
#include <gtest/gtest.h>

#include <span>

#include "tests/unit/Monitors.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Reach.h"

namespace {

using fixtures::kTwoMonitors;
using toolkit::Monitor;
using toolkit::Placement;
using toolkit::Point;
using toolkit::Rect;

TEST(Placement, FirstShowCentresOnThePrimaryAndALaterShowKeepsTheSpotOnAMonitor) {
  const struct {
    const char* what;
    Placement placement;
    Rect frame;
    Point at;
  } cases[] = {
      {"first show, made at the corner", Placement::Centred, {0, 0, 200, 100}, {540, 330}},
      {"first show, left on the second", Placement::Centred, {2000, 300, 2200, 400}, {540, 330}},
      {"later show, wholly on the primary", Placement::Kept, {100, 200, 300, 300}, {100, 200}},
      {"later show, wholly on the second", Placement::Kept, {2000, 300, 2200, 400}, {2000, 300}},
      {"partly under the taskbar", Placement::Kept, {100, 700, 300, 800}, {100, 660}},
      {"partly off the left edge", Placement::Kept, {-50, 200, 150, 300}, {0, 200}},
      {"partly off the top and right", Placement::Kept, {3100, -40, 3300, 60}, {3000, 30}},
      {"mostly on the second, across both", Placement::Kept, {1200, 300, 1400, 400}, {1280, 300}},
      {"mostly on the primary, across both", Placement::Kept, {1150, 300, 1350, 400}, {1080, 300}},
      {"off every monitor, nearest the primary", Placement::Kept, {-900, -900, -700, -800}, {0, 0}},
      {"off every monitor, below the second",
       Placement::Kept,
       {2500, 1500, 2700, 1600},
       {2500, 980}},
      {"where a second monitor was undocked", Placement::Kept, {3500, 300, 3700, 400}, {3000, 300}},
      {"larger than the work area", Placement::Kept, {-100, 500, 1500, 1400}, {0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::PlaceWindow(c.placement, c.frame, kTwoMonitors), c.at) << c.what;
}

TEST(Placement, AFrameLargerThanTheWorkAreaKeepsItsCaptionBarInsideIt) {
  const Rect work{0, 40, 640, 480};
  const struct {
    const char* what;
    Rect frame;
    Point at;
  } cases[] = {
      {"wider and taller", {-300, -300, 500, 300}, {0, 40}},
      {"wider only, low down", {-300, 400, 500, 500}, {0, 380}},
      {"taller only, right of it", {600, 100, 700, 700}, {540, 40}},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::KeptIn(work, c.frame), c.at) << c.what;
}

TEST(Placement, ThePageIsOneMonitorAndWithNoMonitorTheFrameStays) {
  // A window dragged off the page, or a viewport made smaller, comes back inside it.
  const toolkit::Monitor page[] = {{{0, 0, 800, 600}, {0, 0, 800, 600}, true}};
  EXPECT_EQ(toolkit::PlaceWindow(Placement::Kept, {900, 100, 1100, 200}, page), (Point{600, 100}));
  EXPECT_EQ(toolkit::PlaceWindow(Placement::Kept, {100, 100, 300, 200}, page), (Point{100, 100}));
  const std::span<const toolkit::Monitor> none;
  EXPECT_EQ(toolkit::PlaceWindow(Placement::Kept, {-900, 5, -700, 105}, none), (Point{-900, 5}));
  EXPECT_EQ(toolkit::PlaceWindow(Placement::Centred, {-900, 5, -700, 105}, none), (Point{-900, 5}));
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

// A screen's frame, 300 x 200.
Rect FrameAt(int left, int top) { return {left, top, left + 300, top + 200}; }

TEST(PlaceBox, ABoxOpensCentredOnTheMonitorOfItsScreenElseThePrimary) {
  const Rect onSecond = FrameAt(2000, 300), acrossMostlyPrimary = FrameAt(1100, 300);
  const Rect coveringSecond = kTwoMonitors[1].area, offEverything = FrameAt(-3000, 300);
  const std::span<const Monitor> both = kTwoMonitors, primaryOnly{kTwoMonitors, 1};
  const struct {
    const char* what;
    std::span<const Monitor> monitors;
    const Rect* reference;
    Point at;
  } cases[] = {
      {"no screen shown yet", both, nullptr, {(1280 - 200) / 2, (760 - 100) / 2}},
      {"the screen on the second",
       both,
       &onSecond,
       {1280 + (1920 - 200) / 2, 30 + (1050 - 100) / 2}},
      {"the black screen covering the second",
       both,
       &coveringSecond,
       {1280 + (1920 - 200) / 2, 30 + (1050 - 100) / 2}},
      {"a screen mostly on the primary", both, &acrossMostlyPrimary, {540, 330}},
      {"a screen off every monitor: the nearest", both, &offEverything, {540, 330}},
      {"the screen's monitor gone", primaryOnly, &onSecond, {540, 330}},
      {"no monitor", {}, &onSecond, {0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::PlaceBox(c.monitors, c.reference, 200, 100), c.at) << c.what;
}

}  // namespace
