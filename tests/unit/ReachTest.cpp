// What keeps a window in reach: how far a drag may take it, where it goes when the visible
// area shrinks or a monitor goes, and the monitor a message box opens on.
#include <gtest/gtest.h>

#include "tests/unit/Monitors.h"
#include "toolkit/rules/Reach.h"

namespace {

using fixtures::kTwoMonitors;
using fixtures::Page;
using toolkit::CornerBounds;
using toolkit::kCaptionGrip;
using toolkit::Monitor;
using toolkit::Point;
using toolkit::Rect;

// A frame 300 x 200 whose caption bar ends 23 px below its top edge.
constexpr int kWidth = 300, kHeight = 200, kCaption = 23;

// The last two numbers are the right and bottom edges, not a size: FrameAt(976, 300) is {976, 300,
// 1276, 500}.
Rect FrameAt(int left, int top) { return {left, top, left + kWidth, top + kHeight}; }

// The bounds limit the frame's top left corner, as least left, least top, greatest left, greatest
// top. For a 300 px frame on the 800 x 600 page the left runs from 48 - 300 = -252 to 800 - 48 =
// 752, and the top from 0 to 600 - 23 = 577. A 30 px frame uses its own width as the grip, which
// gives 0 to 770. In the 10 px area the greatest top would be 10 - 23 = -13, so it is raised to
// the least top, 0; otherwise the range would be upside down.
TEST(DragBounds, KeepAGripOfTheCaptionAcrossAndAllOfItsHeightInside) {
  const struct {
    const char* what;
    Rect area;
    // The grip is in pixels of the monitor's DPI and the caller scales it: 48 at 96 dpi is 72 at
    // 144.
    int width, grip;
    CornerBounds bounds;
  } cases[] = {
      {"a page",
       {0, 0, 800, 600},
       kWidth,
       kCaptionGrip,
       {48 - kWidth, 0, 800 - 48, 600 - kCaption}},
      {"a work area below a bar",
       {0, 40, 640, 480},
       kWidth,
       kCaptionGrip,
       {48 - kWidth, 40, 640 - 48, 480 - kCaption}},
      {"a monitor right of the primary",
       {1280, 30, 3200, 1080},
       kWidth,
       kCaptionGrip,
       {1280 + 48 - kWidth, 30, 3200 - 48, 1080 - kCaption}},
      {"a frame narrower than the grip: all of it",
       {0, 0, 800, 600},
       30,
       kCaptionGrip,
       {0, 0, 770, 600 - kCaption}},
      {"a grip scaled for 144 dpi", {0, 0, 800, 600}, kWidth, 72, {72 - kWidth, 0, 728, 577}},
      {"an area shorter than the caption bar: the top wins",
       {0, 0, 800, 10},
       kWidth,
       kCaptionGrip,
       {48 - kWidth, 0, 752, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::DragBounds(c.area, c.width, kCaption, c.grip), c.bounds) << c.what;
}

TEST(DragBounds, ADragStopsWhereTheGripWouldLeaveThePage) {
  // These are {-252, 0, 752, 577}, the ends that the cases below run into.
  const CornerBounds bounds = toolkit::DragBounds({0, 0, 800, 600}, kWidth, kCaption, kCaptionGrip);
  const struct {
    const char* what;
    Point wanted, at;
  } cases[] = {
      {"inside", {100, 200}, {100, 200}},
      {"far past the left edge", {-3000, 200}, {48 - kWidth, 200}},
      {"far past the right edge", {3000, 200}, {752, 200}},
      {"past the top edge", {100, -5}, {100, 0}},
      {"past the bottom edge", {100, 3000}, {100, 577}},
      {"past the bottom right corner", {3000, 3000}, {752, 577}},
  };
  // Each coordinate is clamped by itself, so a drag past one edge still follows the pointer along
  // the other: {-3000, 200} keeps its 200.
  for (const auto& c : cases) EXPECT_EQ(toolkit::ClampInto(bounds, c.wanted), c.at) << c.what;
}

// A coordinate moves only if it is outside the drag bounds, and then just to the nearest end. On
// the 360 px page the left may run from -252 to 312: 976 comes back to 312 and -400 to -252, while
// 200 and -200 stay although part of the frame is cut off.
TEST(InReach, AShrinkingPageMovesAWindowJustFarEnoughForItsGripToBeInside) {
  const struct {
    const char* what;
    Monitor page;
    Rect frame;
    Point at;
  } cases[] = {
      {"dragged to the right edge, the phone turned",
       Page(360, 640),
       FrameAt(976, 300),
       {360 - 48, 300}},
      {"below a page made shorter", Page(1024, 400), FrameAt(100, 600), {100, 400 - kCaption}},
      {"past both edges of a zoomed page",
       Page(512, 384),
       FrameAt(900, 700),
       {512 - 48, 384 - kCaption}},
      {"its grip still inside: it stays, partly out",
       Page(360, 640),
       FrameAt(200, 300),
       {200, 300}},
      {"off the left edge with its grip inside", Page(360, 640), FrameAt(-200, 10), {-200, 10}},
      {"wholly off the left edge", Page(360, 640), FrameAt(-400, 10), {48 - kWidth, 10}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::InReach({&c.page, 1}, c.frame, kCaption, kCaptionGrip), c.at) << c.what;
}

TEST(InReach, AWindowOnALostMonitorComesToTheNearestAndOneInReachStays) {
  // The shorter span views the same array but ends after the primary, which is how the second
  // monitor goes.
  const std::span<const Monitor> both = kTwoMonitors, primaryOnly{kTwoMonitors, 1};
  // A second monitor below the primary.
  const Monitor stacked[] = {kTwoMonitors[0], {{0, 800, 1280, 1600}, {0, 800, 1280, 1600}, false}};
  // Limits come from the work area, so a bar counts as out of reach: a top of 780 becomes 760 - 23
  // = 737, and 10 becomes 30. In the stacked case 70 px of the frame lie on the upper monitor and
  // 130 on the lower. Going by the larger share would push the top down to 800, yet the caption
  // bar is in reach at 730 and the window must not move.
  const struct {
    const char* what;
    std::span<const Monitor> monitors;
    Rect frame;
    Point at;
  } cases[] = {
      {"its caption bar on the upper, most of it on the lower",
       stacked,
       FrameAt(100, 730),
       {100, 730}},
      {"on the second, both there", both, FrameAt(2000, 300), {2000, 300}},
      {"on the second, which has gone", primaryOnly, FrameAt(2000, 300), {1280 - 48, 300}},
      {"across both, the second gone", primaryOnly, FrameAt(1200, 300), {1200, 300}},
      {"under the second's top bar", both, FrameAt(2000, 10), {2000, 30}},
      {"below the primary's taskbar", both, FrameAt(100, 780), {100, 760 - kCaption}},
      {"with no monitor it stays", {}, FrameAt(5000, 5000), {5000, 5000}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::InReach(c.monitors, c.frame, kCaption, kCaptionGrip), c.at) << c.what;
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
