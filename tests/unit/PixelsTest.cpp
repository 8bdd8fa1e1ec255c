// Pictures enlarged nearest-neighbour: uneven pictures, wider than high and higher than
// wide, and an empty one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Pixels.h"

namespace {

using toolkit::Pixels;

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

TEST(Pixels, ScalesNearestNeighbour) {
  const toolkit::Pixels source{2, 2, {1, 2, 3, 4}};
  const toolkit::Pixels twice = toolkit::ScaleNearest(source, 4, 4);
  EXPECT_EQ(twice.data,
            (std::vector<std::uint32_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
  const toolkit::Pixels oneAndAHalf = toolkit::ScaleNearest(source, 3, 3);
  EXPECT_EQ(oneAndAHalf.data, (std::vector<std::uint32_t>{1, 1, 2, 1, 1, 2, 3, 3, 4}));
}

}  // namespace
