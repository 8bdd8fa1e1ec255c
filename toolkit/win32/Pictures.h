// The program's two GIF pictures: decoded once from the executable's resources by the
// Windows imaging component, and prepared once per DPI as premultiplied 32-bit bitmaps,
// enlarged nearest-neighbour (they are pixel art) so that they keep their crisp pixels.
#pragma once

#include <unknwn.h>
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

class PictureLibrary {
 public:
  explicit PictureLibrary(HINSTANCE instance) : instance_(instance) {}
  ~PictureLibrary();
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  // Whether the executable carries the picture; decoding waits until it is first drawn.
  Status check(Artwork artwork) const;
  // The picture at `dpi`, decoding and scaling it on first use at that DPI.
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

  HRESULT startCom();
  HRESULT decode(Artwork artwork, Pixels& out);

  HINSTANCE instance_;
  // COM, from ole32 loaded with the first decoding: the opening boxes, which come first,
  // need none of it, and the program starts as quickly as a bare message box.
  UniqueModule ole32_;
  bool comStarted_ = false;
  HRESULT(WINAPI* coCreateInstance_)(REFCLSID, IUnknown*, DWORD, REFIID, void**) = nullptr;
  // Premultiplied blue, green, red and alpha from the lowest byte up.
  std::array<Pixels, 2> decoded_{};
  std::array<bool, 2> isDecoded_{};
  std::vector<Scaled> scaled_;
};

}  // namespace toolkit::win32
