// Twips and picture pixels at a DPI, rounded to the nearest pixel, negative values too.
#include <gtest/gtest.h>

#include "toolkit/rules/Geometry.h"

namespace {

TEST(Geometry, NegativeValuesRoundToTheNearestPixelAwayFromZeroAtTheHalf) {
  const struct {
    int pixels, dpi, scaled;
  } cases[] = {{-1, 144, -2}, {-45, 144, -68}, {-2, 120, -3}, {-1, 120, -1}, {-44, 96, -44}};
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::ScalePixels(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
  EXPECT_EQ(toolkit::TwipsToPixels(-675, 144), -68);
  EXPECT_EQ(toolkit::TwipsToPixels(-10, 144), -1);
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

}  // namespace
