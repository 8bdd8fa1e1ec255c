// How much larger than its twips a screen is laid out for its texts: with the text size,
// on top of the DPI, and for a wider face just until every text fits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/TextScale.h"

namespace {

// The message font's height at each text size, as Windows' text-size setting gives it at
// 96 dpi (lfHeight -11, -14, -17, -22), and at a DPI as the system scales it.
int FontHeight(int percent, int dpi) {
  const int at96 = percent == 100 ? 11 : percent == 125 ? 14 : percent == 150 ? 17 : 22;
  return (at96 * dpi + 48) / 96;
}

// The three texts of Form4 as IPAPGothic sets them at 96 dpi and 100 % (182, 72 and 83 px
// wide), grown with the font, in the rooms of its layout: the label from 840 twips to the
// client's 4335, two buttons 1455 twips wide.
std::vector<toolkit::TextRoom> Form4Texts(int fontHeight, int dpi, int percentWider = 100) {
  const double grow = fontHeight / (11.0 * dpi / 96) * dpi / 96 * percentWider / 100;
  const auto width = [&](int at96) { return static_cast<int>(std::ceil(at96 * grow)); };
  return {{width(182), 4335 - 840, 0}, {width(72), 1455, 4}, {width(83), 1455, 4}};
}

bool Fits(int layoutDpi, const std::vector<toolkit::TextRoom>& texts) {
  for (const toolkit::TextRoom& t : texts)
    if (t.textWidth > toolkit::TwipsToPixels(t.roomTwips, layoutDpi) -
                          2 * toolkit::ScalePixels(t.marginPixels, layoutDpi))
      return false;
  return true;
}

TEST(TextScale, ScreensGrowWithTheTextSizeOnTopOfTheDpi) {
  for (const int dpi : {96, 144}) {
    for (const int percent : {100, 125, 150, 200}) {
      SCOPED_TRACE(std::to_string(percent) + " % at " + std::to_string(dpi) + " dpi");
      const int height = FontHeight(percent, dpi);
      const std::vector<toolkit::TextRoom> texts = Form4Texts(height, dpi);
      const int layoutDpi = toolkit::LayoutDpi(dpi, height, texts);
      const double scale = static_cast<double>(layoutDpi) / dpi;
      if (percent == 100) {
        EXPECT_EQ(layoutDpi, dpi) << "the twips exactly at the default text size";
        continue;
      }
      // As much as the font grew against the nominal one, rounded up to a dot per inch.
      const double fontGrowth = static_cast<double>(height) / toolkit::NominalFontHeight(dpi);
      EXPECT_GE(scale, fontGrowth);
      EXPECT_LT(layoutDpi - 1, dpi * fontGrowth);
      // The system rounds the font to whole pixels: -17 at 96 dpi is 155 %.
      EXPECT_NEAR(scale, percent / 100.0, 0.06);
      EXPECT_TRUE(Fits(layoutDpi, texts));
    }
  }
}

TEST(TextScale, AWiderFaceGrowsTheScreenJustUntilEveryTextFits) {
  for (const int dpi : {96, 144}) {
    for (const int percent : {100, 150}) {
      SCOPED_TRACE(std::to_string(percent) + " % at " + std::to_string(dpi) + " dpi");
      const int height = FontHeight(percent, dpi);
      // A fixed-pitch face sets the texts a quarter wider.
      const std::vector<toolkit::TextRoom> texts = Form4Texts(height, dpi, 125);
      const int layoutDpi = toolkit::LayoutDpi(dpi, height, texts);
      EXPECT_GT(layoutDpi, toolkit::LayoutDpi(dpi, height, Form4Texts(height, dpi)));
      EXPECT_TRUE(Fits(layoutDpi, texts));
      EXPECT_FALSE(Fits(layoutDpi - 1, texts)) << "no larger than it needs to be";
    }
  }
}

TEST(TextScale, EdgeCases) {
  // A font smaller than the nominal one shrinks nothing.
  EXPECT_EQ(toolkit::LayoutDpi(96, 8, {}), 96);
  EXPECT_EQ(toolkit::LayoutDpi(144, 16, {}), 144);
  // A font a pixel higher at 144 dpi than 11 px scaled exactly (16.5) is still the nominal.
  EXPECT_EQ(toolkit::NominalFontHeight(144), 17);
  EXPECT_EQ(toolkit::LayoutDpi(144, 17, {}), 144);
  // A text that can never fit stops at the largest scale, four times the DPI; so does a
  // font more than four times the nominal height.
  const toolkit::TextRoom never[] = {{100000, 1455, 4}};
  EXPECT_EQ(toolkit::LayoutDpi(96, 11, never), 384);
  EXPECT_EQ(toolkit::LayoutDpi(96, 50, {}), 384);
  EXPECT_EQ(toolkit::LayoutDpi(144, 80, {}), 576);
  EXPECT_EQ(toolkit::LayoutDpi(96, 44, {}), 384);  // exactly four times
  EXPECT_EQ(toolkit::LayoutDpi(96, 43, {}), 376);  // 96 x 43 / 11, rounded up
  // No room at all (a button narrower than its margins) counts as never fitting.
  const toolkit::TextRoom none[] = {{1, 60, 4}};
  EXPECT_EQ(toolkit::LayoutDpi(96, 11, none), 384);
}

}  // namespace
