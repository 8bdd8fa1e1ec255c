// What both platforms decide about input from people and other programs: the second click
// of a double click, and the DPI values and picture sizes a window takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/rules/DoubleClick.h"
#include "toolkit/rules/DpiBounds.h"
#include "toolkit/rules/Pixels.h"

namespace {

using toolkit::Press;

TEST(DoubleClick, TheSecondPressCountsWithinTheTimeAndTheRectangleOfTheFirst) {
  const toolkit::DoubleClickSpan span{500, 4, 4};
  const Press first{10000, 300, 200};
  const struct {
    const char* what;
    Press second;
    bool secondClick;
  } cases[] = {
      {"150 ms later, same spot", {10150, 300, 200}, true},
      {"400 ms later, same spot", {10400, 300, 200}, true},
      {"499 ms later", {10499, 300, 200}, true},
      {"500 ms later: the time is up", {10500, 300, 200}, false},
      {"2 px right and 2 px up: the rectangle's edge", {10100, 302, 198}, true},
      {"2 px left and 2 px down", {10100, 298, 202}, true},
      {"3 px right", {10100, 303, 200}, false},
      {"3 px down", {10100, 300, 203}, false},
      {"far away on another screen", {10100, 900, 600}, false},
      {"made before the first", {9990, 300, 200}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::SecondClickOf(first, c.second, span), c.secondClick) << c.what;
  // Another user's settings: a slower double click and a larger rectangle.
  EXPECT_TRUE(toolkit::SecondClickOf(first, {10800, 305, 195}, {900, 10, 10}));
  EXPECT_FALSE(toolkit::SecondClickOf(first, {10900, 300, 200}, {900, 10, 10}));
}

// A rectangle higher than wide (4 x 10: 2 pixels to either side, 5 above and below), and
// presses on every side of the first.
TEST(DoubleClick, TheRectangleIsCentredOnTheFirstPressAcrossAndDownEachByItsOwnExtent) {
  const toolkit::DoubleClickSpan span{500, 4, 10};
  const Press first{10000, 300, 200};
  const struct {
    const char* what;
    int dx, dy;
    bool secondClick;
  } cases[] = {
      {"2 px left", -2, 0, true},         {"3 px left", -3, 0, false},
      {"10 px left", -10, 0, false},      {"2 px right", 2, 0, true},
      {"3 px right", 3, 0, false},        {"5 px up", 0, -5, true},
      {"6 px up", 0, -6, false},          {"40 px up", 0, -40, false},
      {"5 px down", 0, 5, true},          {"6 px down", 0, 6, false},
      {"4 px down, 1 left", -1, 4, true}, {"5 px up, 3 left", -3, -5, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::SecondClickOf(first, {10100, 300 + c.dx, 200 + c.dy}, span), c.secondClick)
        << c.what;
  // Wider than high: the same offsets the other way round.
  const toolkit::DoubleClickSpan wide{500, 10, 4};
  EXPECT_TRUE(toolkit::SecondClickOf(first, {10100, 295, 200}, wide));
  EXPECT_FALSE(toolkit::SecondClickOf(first, {10100, 300, 197}, wide));
}

TEST(DoubleClick, ASecondClickAcrossTheTickCountsWrapCountsAsOne) {
  const toolkit::DoubleClickSpan span{};
  EXPECT_TRUE(toolkit::SecondClickOf({0xFFFFFF00u, 5, 5}, {0x00000050u, 5, 5}, span));  // 336 ms
  EXPECT_FALSE(toolkit::SecondClickOf({0xFFFFFF00u, 5, 5}, {0x00000200u, 5, 5}, span));
  EXPECT_FALSE(toolkit::SecondClickOf({0x00000050u, 5, 5}, {0xFFFFFF00u, 5, 5}, span));
}

// Presses as the platform reads them, at 96 dpi's default settings: each passes or is
// dropped; `clicks` says whether a press that passed made a click that ran a handler.
struct Step {
  const char* what;
  Press press;
  bool clicks;
  bool passes;
};

std::vector<bool> Play(const std::vector<Step>& steps) {
  toolkit::SecondClickFilter filter;
  std::vector<bool> passed;
  for (const Step& step : steps) {
    const bool passes = filter.passes(step.press);
    passed.push_back(passes);
    if (passes && step.clicks) filter.clicked();
    filter.released();
  }
  return passed;
}

void ExpectPlayed(const std::vector<Step>& steps) {
  const std::vector<bool> passed = Play(steps);
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(passed[i], steps[i].passes) << steps[i].what;
}

TEST(DoubleClick, OnlyThePressThatChangedTheScreenStartsADroppedSecondClick) {
  ExpectPlayed({
      {"the first click: Form1's button", {1000, 50, 50}, true, true},
      {"the second, 150 ms on, on Form2's button", {1150, 50, 50}, true, false},
      {"a third within the time of the first", {1450, 51, 49}, true, false},
      {"a click after that time", {1600, 50, 50}, true, true},
  });
  ExpectPlayed({
      {"a press on a label: no handler runs", {1000, 50, 50}, false, true},
      {"a press there again at once is a click", {1100, 50, 50}, true, true},
  });
  ExpectPlayed({
      {"a click that moves the show on", {1000, 50, 50}, true, true},
      {"a press elsewhere at once", {1100, 200, 50}, false, true},
      {"back on the spot within the time: a new first press", {1200, 50, 50}, true, true},
  });
}

TEST(DoubleClick, AClickMadeWithAKeyChangesNothingForTheNextPress) {
  toolkit::SecondClickFilter filter;
  ASSERT_TRUE(filter.passes({1000, 50, 50}));
  filter.released();  // a press on a label, released
  filter.clicked();   // then Space presses the focused button
  EXPECT_TRUE(filter.passes({1100, 50, 50})) << "the key's click made the press a first click";
  filter.clicked();  // this press's click moves the show on
  filter.released();
  filter.clicked();  // and Space, on the next screen, again
  EXPECT_FALSE(filter.passes({1300, 50, 50})) << "the key's click took the mouse click's place";
}

TEST(OutsideValues, OnlyADpiAMonitorCanHaveWithItsRectangleIsADpiChange) {
  const struct {
    unsigned dpiX, dpiY;
    bool rectangle, taken;
  } cases[] = {
      {96, 96, true, true},        {120, 120, true, true},   {144, 144, true, true},
      {480, 480, true, true},      {144, 144, false, false}, {0, 0, true, false},
      {1, 1, true, false},         {95, 95, true, false},    {481, 481, true, false},
      {65535, 65535, true, false}, {96, 144, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::TakesDpiChange(c.dpiX, c.dpiY, c.rectangle), c.taken)
        << c.dpiX << "x" << c.dpiY << (c.rectangle ? " with" : " without") << " a rectangle";
}

TEST(OutsideValues, APictureTooLargeToHoldIsRefusedBeforeAnythingIsAllocated) {
  const toolkit::Pixels source{2, 2, {1, 2, 3, 4}};
  // The question bubble at 500 %, and at the limit.
  EXPECT_EQ(toolkit::ScaleNearest(source, 255, 220).data.size(), 255u * 220u);
  const int side = toolkit::kLargestPictureSide;
  EXPECT_TRUE(toolkit::FitsPicture(side, side));
  // 51 pixels at 65535 dpi, and the sizes no picture has.
  for (const auto& [width, height] :
       {std::pair{34816, 30037}, std::pair{side + 1, 10}, std::pair{10, side + 1}, std::pair{0, 10},
        std::pair{10, -1}}) {
    EXPECT_FALSE(toolkit::FitsPicture(width, height)) << width << "x" << height;
    const toolkit::Pixels scaled = toolkit::ScaleNearest(source, width, height);
    EXPECT_TRUE(scaled.data.empty() && scaled.width == 0 && scaled.height == 0)
        << width << "x" << height;
  }
}

}  // namespace
