// The program's two pictures: read once from the executable's bitmap resources (4-bit
// bitmaps run-length encoded, with their palettes, written by the build from the GIFs),
// and prepared once per DPI as premultiplied 32-bit bitmaps, enlarged nearest-neighbour
// (they are pixel art) so that they keep their crisp pixels. No image decoder and no COM:
// the resource is the bitmap itself.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Pixels.h"
#include "toolkit/win32/Handles.h"

namespace toolkit::win32 {

struct PreparedPicture {
  int width = 0;
  int height = 0;
  HBITMAP bitmap = nullptr;  // owned by the library
};

// The pixels of a bitmap resource as the build writes it (script/make-bitmap): a
// BITMAPINFOHEADER, 4 bits per pixel run-length encoded (BI_RLE4) with rows from the bottom,
// a palette whose fourth byte is each entry's opacity, then runs of pixels, ends of rows and
// the end of the bitmap. False, with `out` left as it was, for anything else: another
// format, a size beyond what the program holds, a palette cut short, a run beyond its row or
// the last row, an index beyond the palette, runs cut short of the end of the bitmap, or the
// moves and literal pixels of the form, which the build never writes.
bool ReadIndexedBitmap(const void* bytes, std::size_t size, Pixels& out);

class PictureLibrary {
 public:
  explicit PictureLibrary(HINSTANCE instance) : instance_(instance) {}
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  // Reads the picture from the executable on first use; fails if it is missing or damaged.
  Status check(Artwork artwork);
  // The picture at `dpi`, scaling it on first use at that DPI.
  Status prepare(Artwork artwork, UINT dpi, PreparedPicture& out);
  // The picture at `dpi` if prepared, else nothing to draw.
  PreparedPicture find(Artwork artwork, UINT dpi) const;

 private:
  struct Scaled {
    Artwork artwork;
    UINT dpi;
    int width;
    int height;
    UniqueBitmap bitmap;
  };

  HINSTANCE instance_;
  // Premultiplied blue, green, red and alpha from the lowest byte up.
  std::array<Pixels, 2> natural_{};
  std::array<bool, 2> isRead_{};
  std::vector<Scaled> scaled_;
};

}  // namespace toolkit::win32
