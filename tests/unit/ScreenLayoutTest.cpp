// A screen in pixels at a DPI, from its twips, its texts as measured and its face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/rules/ScreenLayout.h"

namespace {

using toolkit::ControlKind;
using toolkit::PlacedControl;
using toolkit::Rect;
using toolkit::TextExtent;

// A screen 4335 x 2880 twips: a picture, an auto-size label and a fixed one, two buttons.
std::vector<PlacedControl> Screen(TextExtent label, TextExtent fixedLabel, int yesWidth,
                                  int noWidth) {
  // The four numbers are left, top, width and height in twips, then comes the auto-size flag and
  // the measured text. The checks below pick controls by their position in this list. A button
  // passes only its caption's width, with 0 for the height.
  return {
      {ControlKind::Picture, 120, 240, 600, 450, false, {}},
      {ControlKind::Label, 840, 360, 2000, 240, true, label},
      {ControlKind::Label, 840, 900, 3000, 270, false, fixedLabel},
      {ControlKind::Button, 600, 2160, 1455, 375, false, {yesWidth, 0}},
      {ControlKind::Button, 2400, 2160, 1455, 375, false, {noWidth, 0}},
  };
}

// The layout DPI is the DPI times the font height over the face's height at 100 %, rounded up.
// That height is 11 px at 96 dpi and 17 at 144, so 96 x 14 / 11 = 122.2 gives 123 and 144 x 21 /
// 17 = 177.9 gives 178. If a text still does not fit, the DPI goes up further. In the last row the
// size alone asks for 149, but the 160 px caption needs a button of 174 px with 7 px kept free on
// each side, first reached at 172.
TEST(ScreenLayout, TheTextSizeTheFaceAndTheDpiLayTheScreenOutTogether) {
  const struct {
    const char* what;
    int dpi, fontHeight;
    // The auto-size label takes this extent in pixels unscaled: from {56, 24}, a text of 182 x 13
    // ends at {238, 37}.
    TextExtent label;
    int yes, no;  // caption widths
    int layoutDpi, clientWidth, clientHeight;
    // Position and size are rounded separately and then added. At 123 dpi the picture's left is
    // 10.25 and its width 51.25, so its right edge is 10 + 51 = 61; scaling the edge itself gives
    // 61.5, which could round to 62.
    Rect picture, autoLabel, fixedLabel, yesButton, noButton;
  } cases[] = {
      // clang-format off
      {"100 % at 96 dpi: the twips exactly",
       96, 11, {182, 13}, 72, 83,
       96, 289, 192,
       {8, 16, 48, 46}, {56, 24, 238, 37},
       {56, 60, 256, 78}, {40, 144, 137, 169}, {160, 144, 257, 169}},
      {"125 % at 96 dpi",
       96, 14, {232, 17}, 92, 106,
       123, 370, 246,
       {10, 21, 61, 59}, {72, 31, 304, 48},
       {72, 77, 328, 100}, {51, 185, 175, 217}, {205, 185, 329, 217}},
      {"150 % at 96 dpi",
       96, 17, {282, 20}, 111, 128,
       149, 449, 298,
       {12, 25, 74, 72}, {87, 37, 369, 57},
       {87, 93, 397, 121}, {62, 224, 213, 263}, {248, 224, 399, 263}},
      {"200 % at 96 dpi",
       96, 22, {364, 26}, 144, 166,
       192, 578, 384,
       {16, 32, 96, 92}, {112, 48, 476, 74},
       {112, 120, 512, 156}, {80, 288, 274, 338}, {320, 288, 514, 338}},
      {"100 % at 144 dpi: the twips exactly",
       144, 17, {273, 20}, 108, 125,
       144, 434, 288,
       {12, 24, 72, 69}, {84, 36, 357, 56},
       {84, 90, 384, 117}, {60, 216, 206, 254}, {240, 216, 386, 254}},
      {"125 % at 144 dpi",
       144, 21, {338, 25}, 134, 154,
       178, 536, 356,
       {15, 30, 89, 86}, {104, 45, 442, 70},
       {104, 111, 475, 144}, {74, 267, 254, 313}, {297, 267, 477, 313}},
      {"150 % at 144 dpi",
       144, 26, {418, 30}, 166, 191,
       221, 665, 442,
       {18, 37, 110, 106}, {129, 55, 547, 85},
       {129, 138, 589, 179}, {92, 332, 315, 390}, {368, 332, 591, 390}},
      {"200 % at 144 dpi",
       144, 33, {531, 39}, 211, 243,
       280, 843, 560,
       {23, 47, 140, 135}, {163, 70, 694, 109},
       {163, 175, 746, 228}, {117, 420, 400, 493}, {467, 420, 750, 493}},
      // A fixed-pitch face sets the texts a quarter wider: the screen grows until the
      // widest caption fits its button (104 px in 114 less 2 x 5 at 113 dpi).
      {"a wider face, 100 % at 96 dpi",
       96, 11, {228, 13}, 90, 104,
       113, 340, 226,
       {9, 19, 56, 54}, {66, 28, 294, 41},
       {66, 71, 301, 92}, {47, 170, 161, 199}, {188, 170, 302, 199}},
      {"a wider face, 100 % at 144 dpi",
       144, 17, {342, 20}, 135, 156,
       168, 506, 336,
       {14, 28, 84, 81}, {98, 42, 440, 62},
       {98, 105, 448, 137}, {70, 252, 240, 296}, {280, 252, 450, 296}},
      {"a wider face, 150 % at 96 dpi: wider than the text size alone",
       96, 17, {353, 20}, 139, 160,
       172, 518, 344,
       {14, 29, 86, 83}, {100, 43, 453, 63},
       {100, 108, 458, 140}, {72, 258, 246, 303}, {287, 258, 461, 303}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixed label's text is half as wide as the other one, well within its 3000 twips, so it
    // never drives the layout DPI.
    const std::vector<PlacedControl> controls =
        Screen(c.label, {c.label.width / 2, c.label.height}, c.yes, c.no);
    const toolkit::ScreenPixels pixels =
        toolkit::LayOutScreen(4335, 2880, controls, {c.fontHeight}, c.dpi);
    EXPECT_EQ(pixels.layoutDpi, c.layoutDpi);
    EXPECT_EQ(pixels.clientWidth, c.clientWidth);
    EXPECT_EQ(pixels.clientHeight, c.clientHeight);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(pixels.controls.size(), 5u);
    EXPECT_EQ(pixels.controls[0], c.picture);
    EXPECT_EQ(pixels.controls[1], c.autoLabel) << "as large as its text, where its twips put it";
    EXPECT_EQ(pixels.controls[2], c.fixedLabel);
    EXPECT_EQ(pixels.controls[3], c.yesButton);
    EXPECT_EQ(pixels.controls[4], c.noButton);
  }
}

TEST(ScreenLayout, ALabelsNewTextGrowsTheWholeScreenOnlyWhenItNoLongerFits) {
  // The label's room: 4335 - 840 twips, 233 px at 96 dpi.
  const auto at96 = [](int labelWidth) {
    // The other texts are small enough to fit at 96 dpi and the font height is the 100 % one, so
    // only the label's width can raise the layout DPI.
    return toolkit::LayOutScreen(4335, 2880, Screen({labelWidth, 13}, {10, 13}, 72, 83), {11}, 96);
  };
  EXPECT_EQ(at96(233).layoutDpi, 96);
  // The label ends at 56 + 233 = 289, exactly the client width at 96 dpi, so the limit itself
  // still fits.
  EXPECT_EQ(at96(233).controls[1], (Rect{56, 24, 289, 37}));
  // One pixel more needs 97 dpi, where the room is 3495 x 97 / 1440 = 235 px.
  const toolkit::ScreenPixels wider = at96(234);
  EXPECT_EQ(wider.layoutDpi, 97);
  EXPECT_EQ(wider.clientWidth, 292);
  // The whole screen grows, not just the label: this button's left goes from 160 to 2400 x 97 /
  // 1440 = 161.7, rounded to 162.
  EXPECT_EQ(wider.controls[4], (Rect{162, 146, 260, 171}));
}

TEST(ScreenLayout, AnEmptyScreenIsItsClientSizeAtTheDpi) {
  // With controls on the screen, a font height of 30 would raise 144 dpi to 255. Without them only
  // the twips count: 4335 x 144 / 1440 = 433.5, rounded up to 434.
  const toolkit::ScreenPixels pixels = toolkit::LayOutScreen(4335, 2880, {}, {30}, 144);
  EXPECT_EQ(pixels.layoutDpi, 144) << "no text to enlarge it for, whatever the face";
  EXPECT_EQ(pixels.clientWidth, 434);
  EXPECT_EQ(pixels.clientHeight, 288);
  EXPECT_TRUE(pixels.controls.empty());
}

}  // namespace
