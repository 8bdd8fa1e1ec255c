// Pixels: what a drawing makes in a bitmap, and a capture of the desktop that can be
// saved as a BMP.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Basics.h"

namespace driver {

// What `draw` paints into a top-down 32-bit bitmap of the given size, as 0x00RRGGBB;
// empty if the bitmap cannot be made.
std::vector<std::uint32_t> DrawnPixels(int width, int height,
                                       const std::function<void(HDC memory, HDC screen)>& draw);

// A screen capture of the whole desktop, kept in memory for pixel checks and saving.
class Capture {
 public:
  static Capture Desktop();
  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF pixel(int x, int y) const;  // screen coordinates
  // Saves the part of the capture inside `area` (screen coordinates) as a 24-bit BMP.
  bool SaveBmp(const std::wstring& path, const Rect& area) const;
  bool SaveBmp(const std::wstring& path) const;

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;  // top-down 0x00RRGGBB
};

}  // namespace driver
