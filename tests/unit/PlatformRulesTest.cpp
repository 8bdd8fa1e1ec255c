// What both platforms decide the same way: where a shown window goes, the press made
// before a show, a timer's interval and what a box copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ShowData.h"
#include "toolkit/rules/BoxCopy.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Intervals.h"
#include "toolkit/rules/PressFilter.h"

namespace {

using toolkit::Placement;
using toolkit::Point;
using toolkit::Rect;

// A primary monitor with the taskbar at the bottom and a second one to its right whose
// work area has a bar at the top.
const toolkit::Monitor kTwoMonitors[] = {
    {{0, 0, 1280, 800}, {0, 0, 1280, 760}, true},
    {{1280, 0, 3200, 1080}, {1280, 30, 3200, 1080}, false},
};

// Centring ignores where the frame stands and uses the primary's work area: (1280 - 200) / 2 = 540
// and (760 - 100) / 2 = 330, where the whole height of 800 would give 350. A kept frame first gets
// a monitor, then is moved into that one's work area. At 1200 to 1400 it has 80 pixels on the
// primary and 120 on the second, so its left edge goes to 1280; at 1150 to 1350 it has 130 and 70,
// so it goes back to 1280 - 200 = 1080.
TEST(Placement, FirstShowCentresOnThePrimaryAndALaterShowKeepsTheSpotOnAMonitor) {
  const struct {
    const char* what;
    Placement placement;
    // Left, top, right and bottom edges, not a width and height; the size must survive the move,
    // so only the top left corner is expected back.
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

// Each axis is handled by itself, and where the frame does not fit, the left or top edge wins over
// the right or bottom one. The frame that is only wider goes to the left edge at 0, while its
// height of 100 still fits and puts its top at 480 - 100 = 380.
TEST(Placement, AFrameLargerThanTheWorkAreaKeepsItsCaptionBarInsideIt) {
  // The top is 40 rather than 0, so that holding a frame to the screen's origin instead of the
  // work area would show.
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
  // With an empty list there is no work area to centre in or move into, so both placements must
  // give back the frame's own corner.
  const std::span<const toolkit::Monitor> none;
  EXPECT_EQ(toolkit::PlaceWindow(Placement::Kept, {-900, 5, -700, 105}, none), (Point{-900, 5}));
  EXPECT_EQ(toolkit::PlaceWindow(Placement::Centred, {-900, 5, -700, 105}, none), (Point{-900, 5}));
}

// The rows drop a press when shownAt - pressedAt, taken modulo 2^32, is at most the span. Across
// the wrap, 100 - 0xFFFFFF00 is 356, so that press is dropped. Reading the difference as signed
// and dropping whatever is positive would fail at 2^31 + 1 ms after the show, where it comes out
// as 2^31 - 1.
TEST(PressFilter, HoldsForAnyTimeAScreenStaysUpAndAcrossTheTickCountsWrap) {
  // This must equal the limit inside PressPrecedesShow: the rows at exactly kSpan and one
  // millisecond beyond it pin both sides of that edge.
  constexpr std::uint32_t kSpan = 5000;  // longer than the slowest double click
  constexpr std::uint32_t k2To31 = 0x80000000u;
  const struct {
    const char* what;
    std::uint32_t shownAt, pressedAt;
    bool dropped;
  } cases[] = {
      {"the second click of a double click", 10000, 9700, true},
      {"as long before as the span", 10000, 10000 - kSpan, true},
      {"longer before than the span", 10000, 10000 - kSpan - 1, false},
      {"2^31 ms after the show", 10000, 10000 + k2To31, false},
      {"2^31 + 1 ms after the show", 10000, 10000 + k2To31 + 1, false},
      {"2^31 - 1 ms after the show", 10000, 10000 + k2To31 - 1, false},
      {"before the show, across the wrap", 100, 0xFFFFFF00u, true},
      {"after the show, across the wrap", 0xFFFFFF00u, 100, false},
      {"long after a show just before the wrap", 0xFFFFFF00u, 0x7FFFFF00u, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::PressPrecedesShow(true, c.shownAt, c.pressedAt), c.dropped) << c.what;
}

TEST(Intervals, APositiveIntervalRunsAndZeroOrLessIsRefused) {
  for (const int interval : {1, 250, 3500, 0x7FFFFFFF})
    EXPECT_TRUE(toolkit::TakesInterval(interval)) << interval;
  // The last value is the smallest int. It is written as a subtraction because the literal
  // 0x80000000 is unsigned, and a braced list in a range-for needs elements of one type.
  for (const int interval : {0, -1, -3500, -0x7FFFFFFF - 1})
    EXPECT_FALSE(toolkit::TakesInterval(interval)) << interval;
}

// Every caption is followed by three spaces, the last one too, and an empty text still takes a
// line of its own between two rules.
TEST(BoxCopy, TitleTextAndCaptionsBetweenDashedLinesAsWindowsCopiesABox) {
  const std::u16string rule = u"---------------------------\r\n";
  const showdata::Box& chime = showdata::TheShow().openingBoxes.front();
  const showdata::Box& apology = showdata::TheShow().closingBoxes.front();
  const struct {
    // These are views, so the show's boxes must outlive the loop below.
    std::u16string_view title, text;
    std::vector<std::u16string_view> captions;
    std::u16string copy;
  } cases[] = {
      {chime.title,
       chime.text,
       {u"OK"},
       rule + chime.title + u"\r\n" + rule + chime.text + u"\r\n" + rule + u"OK   \r\n" + rule},
      // A text of several lines keeps its line breaks, the empty line too.
      {apology.title,
       apology.text,
       {u"OK"},
       rule + apology.title + u"\r\n" + rule + apology.text + u"\r\n" + rule + u"OK   \r\n" + rule},
      {u"t",
       u"",
       {u"OK", u"キャンセル"},
       rule + u"t\r\n" + rule + u"\r\n" + rule + u"OK   キャンセル   \r\n" + rule},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::BoxCopyText(c.title, c.text, c.captions), c.copy)
        << c.captions.size() << " caption(s)";
}

}  // namespace
