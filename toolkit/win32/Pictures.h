// The program's two GIF pictures: decoded once from the executable's resources by the
// Windows imaging component, and prepared once per DPI as premultiplied 32-bit bitmaps,
// enlarged nearest-neighbour (they are pixel art) so that they keep their crisp pixels.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/win32/Handles.h"

namespace toolkit::win32 {

// Pixels in rows, premultiplied blue, green, red and alpha from the lowest byte up.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;
};

// A picture enlarged (or reduced) to width x height, each pixel taken from the nearest
// source pixel.
Pixels ScaleNearest(const Pixels& source, int width, int height);

struct PreparedPicture {
  int width = 0;
  int height = 0;
  HBITMAP bitmap = nullptr;  // owned by the library
};

class PictureLibrary {
 public:
  explicit PictureLibrary(HINSTANCE instance) : instance_(instance) {}

  // Whether the executable carries the picture; decoding waits until it is first drawn.
  Status check(Picture picture) const;
  // The picture at `dpi`, decoding and scaling it on first use at that DPI.
  Status prepare(Picture picture, UINT dpi, PreparedPicture& out);
  // The picture at `dpi` if prepared, else nothing to draw.
  PreparedPicture find(Picture picture, UINT dpi) const;

 private:
  struct Scaled {
    Picture picture;
    UINT dpi;
    int width;
    int height;
    UniqueBitmap bitmap;
  };

  HRESULT decode(Picture picture, Pixels& out);

  HINSTANCE instance_;
  std::array<Pixels, 2> decoded_{};
  std::array<bool, 2> isDecoded_{};
  std::vector<Scaled> scaled_;
};

}  // namespace toolkit::win32
