// A picture's pixels, and the one way the program enlarges its pictures for the display:
// nearest neighbour, since they are pixel art and keep their crisp pixels so.
#pragma once

#include <cstdint>
#include <vector>

namespace toolkit {

// Pixels in rows from the top, one 32-bit value each.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;
};

// The largest side of a picture the program holds: far beyond its own pictures at the
// highest scaling (51 pixels at 500 %: 255), and small enough to allocate at once.
inline constexpr int kLargestPictureSide = 4096;

constexpr bool FitsPicture(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

// The picture enlarged (or reduced) to width x height, each pixel taken from the nearest
// source pixel: source x = floor(x * source width / width), and likewise for y. A size
// that does not fit a picture gives an empty one, with nothing allocated.
Pixels ScaleNearest(const Pixels& source, int width, int height);

}  // namespace toolkit
