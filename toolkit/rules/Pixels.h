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

// The picture enlarged (or reduced) to width x height, each pixel taken from the nearest
// source pixel: source x = floor(x * source width / width), and likewise for y.
Pixels ScaleNearest(const Pixels& source, int width, int height);

}  // namespace toolkit
