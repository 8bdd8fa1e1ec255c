/*
 * Copies the whole virtual desktop into memory, then answers pixel queries and writes BMP files
 * from that copy. DrawnPixels does the GDI work for whatever its callback draws and returns rows
 * from the top down, one 0xRRGGBB value per pixel. Callers of Capture use screen coordinates,
 * which are shifted by left_ and top_ to index the pixels.
 */
#include "Capture.h"

#include <algorithm>

namespace driver {

// Returns an empty vector when the screen context, memory context or bitmap cannot be had, which
// the readers below test for.
std::vector<std::uint32_t> DrawnPixels(int width, int height,
                                       const std::function<void(HDC memory, HDC screen)>& draw) {
  std::vector<std::uint32_t> out;
  HDC screen = GetDC(nullptr);
  if (!screen) return out;
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run from the top down, so row 0 is the top one.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (memory && bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    draw(memory, screen);
    // GDI may batch drawing calls; the bits are complete only after the flush.
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    out.assign(p, p + static_cast<std::size_t>(width) * height);
    // Clears the unused top byte, so that equal colours compare equal.
    for (auto& v : out) v &= 0xFFFFFF;
    // A bitmap cannot be deleted while it is selected into a context.
    SelectObject(memory, previous);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return out;
}

Capture Capture::Desktop() {
  Capture c;
  c.left_ = GetSystemMetrics(SM_XVIRTUALSCREEN);
  c.top_ = GetSystemMetrics(SM_YVIRTUALSCREEN);
  c.width_ = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  c.height_ = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  c.pixels_ = DrawnPixels(c.width_, c.height_, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, c.width_, c.height_, screen, c.left_, c.top_, SRCCOPY | CAPTUREBLT);
  });
  return c;
}

COLORREF Capture::pixel(int x, int y) const {
  // The virtual screen can start below zero: with left_ at -1920, x = -1900 is column 20.
  const int cx = x - left_, cy = y - top_;
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_ || pixels_.empty()) return CLR_INVALID;
  const std::uint32_t v = pixels_[static_cast<std::size_t>(cy) * width_ + cx];
  // COLORREF keeps red in the low byte, the reverse of the stored order: 0x112233 becomes
  // 0x332211.
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool Capture::SaveBmp(const std::wstring& path) const {
  return SaveBmp(path, {left_, top_, left_ + width_, top_ + height_});
}

bool Capture::SaveBmp(const std::wstring& path, const Rect& wanted) const {
  // Clips the wanted area to the captured one; if nothing is left, no file is made.
  const int left = std::max(wanted.left, left_), top = std::max(wanted.top, top_);
  const int right = std::min(wanted.right, left_ + width_);
  const int bottom = std::min(wanted.bottom, top_ + height_);
  if (right <= left || bottom <= top || pixels_.empty()) return false;
  const int w = right - left, h = bottom - top;
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, so the stride is 16.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> data(static_cast<std::size_t>(stride) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v =
          pixels_[static_cast<std::size_t>(top - top_ + y) * width_ + (left - left_ + x)];
      // A positive biHeight means rows run from the bottom up: with h = 3, the top row y = 0 goes
      // to row 2.
      unsigned char* out = &data[static_cast<std::size_t>(h - 1 - y) * stride + x * 3];
      out[0] = v & 0xFF;
      out[1] = (v >> 8) & 0xFF;
      out[2] = (v >> 16) & 0xFF;
    }
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = w;
  header.biHeight = h;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = static_cast<DWORD>(data.size());
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + header.biSizeImage;
  Handle out(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out) return false;
  DWORD written = 0;
  bool ok = WriteFile(out.get(), &file, sizeof(file), &written, nullptr) &&
            WriteFile(out.get(), &header, sizeof(header), &written, nullptr) &&
            WriteFile(out.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
  return ok;
}

}  // namespace driver
