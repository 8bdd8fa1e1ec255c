// Geometry on uneven fixtures: pictures wider than high and higher than wide, negative
// coordinates, and monitors whose work areas differ from their areas, with the primary
// second or none flagged at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Pixels.h"
#include "toolkit/rules/Reach.h"

namespace {

using toolkit::Monitor;
using toolkit::Pixels;
using toolkit::Rect;

TEST(Pixels, AnUnevenPictureTakesItsRowsByHeightAndItsColumnsByWidth) {
  const struct {
    const char* what;
    Pixels source;
    int width, height;
    std::vector<std::uint32_t> scaled;
  } cases[] = {
      // Two columns, three rows: 1 2 / 3 4 / 5 6.
      {"2x3 to 4x3", {2, 3, {1, 2, 3, 4, 5, 6}}, 4, 3, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
      {"2x3 to 2x6", {2, 3, {1, 2, 3, 4, 5, 6}}, 2, 6, {1, 2, 1, 2, 3, 4, 3, 4, 5, 6, 5, 6}},
      // Three columns, two rows: 1 2 3 / 4 5 6.
      {"3x2 to 3x4", {3, 2, {1, 2, 3, 4, 5, 6}}, 3, 4, {1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6}},
      {"3x2 to 6x2", {3, 2, {1, 2, 3, 4, 5, 6}}, 6, 2, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
      {"3x2 to 2x1", {3, 2, {1, 2, 3, 4, 5, 6}}, 2, 1, {1, 2}},
  };
  for (const auto& c : cases) {
    const Pixels scaled = toolkit::ScaleNearest(c.source, c.width, c.height);
    EXPECT_EQ(scaled.width, c.width) << c.what;
    EXPECT_EQ(scaled.height, c.height) << c.what;
    EXPECT_EQ(scaled.data, c.scaled) << c.what;
  }
}

TEST(Pixels, AnEmptySourceGivesAClearPictureOfTheSizeAsked) {
  for (const Pixels& empty : {Pixels{}, Pixels{0, 3, {}}, Pixels{3, 0, {}}}) {
    const Pixels scaled = toolkit::ScaleNearest(empty, 3, 2);
    EXPECT_EQ(scaled.width, 3);
    EXPECT_EQ(scaled.height, 2);
    EXPECT_EQ(scaled.data, std::vector<std::uint32_t>(6, 0)) << empty.width << "x" << empty.height;
  }
}

TEST(Geometry, NegativeValuesRoundToTheNearestPixelAwayFromZeroAtTheHalf) {
  const struct {
    int pixels, dpi, scaled;
  } cases[] = {{-1, 144, -2}, {-45, 144, -68}, {-2, 120, -3}, {-1, 120, -1}, {-44, 96, -44}};
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::ScalePixels(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
  EXPECT_EQ(toolkit::TwipsToPixels(-675, 144), -68);
  EXPECT_EQ(toolkit::TwipsToPixels(-10, 144), -1);
}

// Two monitors side by side, the primary second; each work area less a bar, so that the
// whole areas and the work areas give different answers.
const Monitor kTwo[] = {
    {{-1280, 0, 0, 1024}, {-1280, 0, 0, 600}, false},  // left, a tall bar at its bottom
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},    // the primary, taskbar at the bottom
};

TEST(Monitors, AWindowBelongsToTheWorkAreaThatHoldsMostOfItElseTheNearest) {
  const struct {
    const char* what;
    Rect frame;
    const Monitor* monitor;
  } cases[] = {
      // Across the boundary: 150 pixels on the left monitor's area, but only 50 of its
      // height in the left's work area against 200 in the primary's.
      {"mostly in the primary's work area", {-150, 550, 100, 750}, &kTwo[1]},
      {"in the left's work area", {-900, 100, -700, 300}, &kTwo[0]},
      // Above the left monitor, nearer it than the primary across.
      {"above the left monitor", {-1100, -400, -1000, -300}, &kTwo[0]},
      {"below the left monitor's bar", {-1000, 900, -900, 1000}, &kTwo[0]},
      {"far right of the primary", {2500, 500, 2600, 600}, &kTwo[1]},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::MonitorOf(kTwo, c.frame), c.monitor) << c.what;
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
  EXPECT_EQ(toolkit::MonitorToCover(kTwo, &across), &kTwo[0]);
  const Rect under{-500, 700, -400, 800};  // under the left's bar: in no work area
  EXPECT_EQ(toolkit::MonitorToCover(kTwo, &under), &kTwo[0]);
  EXPECT_EQ(toolkit::MonitorToCover(kTwo, nullptr), &kTwo[1]);
}

TEST(Monitors, ThePrimaryIsTheOneFlaggedElseTheFirst) {
  EXPECT_EQ(toolkit::PrimaryMonitor(kTwo), &kTwo[1]);
  const Monitor none[] = {{{0, 0, 800, 600}, {0, 0, 800, 560}, false},
                          {{800, 0, 1600, 600}, {800, 0, 1600, 600}, false}};
  EXPECT_EQ(toolkit::PrimaryMonitor(none), &none[0]);
  EXPECT_EQ(toolkit::PrimaryMonitor({}), nullptr);
  // A box with no screen opens centred in the primary's work area, not its whole area.
  EXPECT_EQ(toolkit::PlaceBox(kTwo, nullptr, 200, 100), (toolkit::Point{860, 470}));
  EXPECT_EQ(toolkit::PlaceBox(none, nullptr, 200, 100), (toolkit::Point{300, 230}));
}

TEST(DragBounds, InAnAreaTooSmallForTheWindowTheTopAndLeftBoundsWin) {
  const struct {
    const char* what;
    Rect area;
    int width, captionBottom, grip;
    toolkit::CornerBounds bounds;
  } cases[] = {
      // Narrower than the grip: the left bound (48 of the 60 pixels right of the area's
      // left) wins over the right one (48 inside the right edge).
      {"narrower than the grip", {100, 50, 130, 400}, 60, 20, 48, {88, 50, 88, 380}},
      // Lower than the caption bar: the top bound wins.
      {"lower than the caption bar", {0, 200, 800, 210}, 300, 30, 48, {-252, 200, 752, 200}},
      {"both", {-40, -30, -20, -25}, 60, 30, 48, {-52, -30, -52, -30}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::DragBounds(c.area, c.width, c.captionBottom, c.grip), c.bounds) << c.what;
}

}  // namespace
