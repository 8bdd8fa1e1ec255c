#include "toolkit/win32/Pictures.h"

#include <climits>
#include <cstring>

#include "resources/ResourceIds.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

int ResourceIdOf(Artwork artwork) {
  return artwork == Artwork::InfoBubble ? PONYARA_INFO_BUBBLE : PONYARA_QUESTION_BUBBLE;
}

std::size_t SlotOf(Artwork artwork) { return artwork == Artwork::InfoBubble ? 0 : 1; }

// A palette entry as premultiplied blue, green, red and alpha.
std::uint32_t Premultiplied(const RGBQUAD& entry) {
  const std::uint32_t alpha = entry.rgbReserved;
  const auto times = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | times(entry.rgbRed) << 16 | times(entry.rgbGreen) << 8 |
         times(entry.rgbBlue);
}

}  // namespace

bool ReadIndexedBitmap(const void* bytes, std::size_t size, Pixels& out) {
  BITMAPINFOHEADER header{};
  if (!bytes || size < sizeof header) return false;
  std::memcpy(&header, bytes, sizeof header);
  const unsigned bits = header.biBitCount;
  if (header.biSize < sizeof header || header.biSize > size || header.biPlanes != 1 ||
      (bits != 4 && bits != 8) || header.biCompression != BI_RGB)
    return false;
  const bool fromTop = header.biHeight < 0;
  const int width = header.biWidth;
  // (The most negative height has no positive counterpart, and fits no picture either.)
  const int height = header.biHeight == INT_MIN ? 0 : fromTop ? -header.biHeight : header.biHeight;
  if (!FitsPicture(width, height)) return false;
  const std::size_t most = std::size_t{1} << bits;
  const std::size_t colours = header.biClrUsed == 0 ? most : header.biClrUsed;
  if (colours > most) return false;
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const std::size_t paletteAt = header.biSize;
  const std::size_t pixelsAt = paletteAt + colours * sizeof(RGBQUAD);
  if (pixelsAt > size || (size - pixelsAt) / stride < static_cast<std::size_t>(height))
    return false;

  const auto* base = static_cast<const unsigned char*>(bytes);
  std::array<std::uint32_t, 256> palette{};
  for (std::size_t i = 0; i < colours; ++i) {
    RGBQUAD entry{};
    std::memcpy(&entry, base + paletteAt + i * sizeof entry, sizeof entry);
    palette[i] = Premultiplied(entry);
  }
  std::vector<std::uint32_t> data(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const int row = fromTop ? y : height - 1 - y;
    const unsigned char* indexes = base + pixelsAt + static_cast<std::size_t>(row) * stride;
    for (int x = 0; x < width; ++x) {
      // At 4 bits, two pixels a byte, the left one in the high half.
      const unsigned index = bits == 8 ? indexes[x] : (indexes[x / 2] >> (x % 2 ? 0 : 4)) & 15;
      if (index >= colours) return false;
      data[static_cast<std::size_t>(y) * width + x] = palette[index];
    }
  }
  out = {width, height, std::move(data)};
  return true;
}

Status PictureLibrary::check(Artwork artwork) {
  const std::size_t slot = SlotOf(artwork);
  if (isRead_[slot]) return Status::Ok();
  const HRSRC resource =
      FindResourceW(instance_, MAKEINTRESOURCEW(ResourceIdOf(artwork)), RT_BITMAP);
  if (!resource) return LastErrorStatus();
  const DWORD size = SizeofResource(instance_, resource);
  const HGLOBAL loaded = LoadResource(instance_, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return LastErrorStatus();
  if (!ReadIndexedBitmap(bytes, size, natural_[slot])) return Status::Failed(ERROR_INVALID_DATA);
  isRead_[slot] = true;
  return Status::Ok();
}

Status PictureLibrary::prepare(Artwork artwork, UINT dpi, PreparedPicture& out) {
  out = find(artwork, dpi);
  if (out.bitmap) return Status::Ok();

  if (const Status read = check(artwork); !read.ok) return read;
  const Pixels& natural = natural_[SlotOf(artwork)];
  const Pixels pixels = ScaleNearest(natural, ScalePixels(natural.width, static_cast<int>(dpi)),
                                     ScalePixels(natural.height, static_cast<int>(dpi)));
  // A DPI that would make a picture larger than any display shows is refused, not held.
  if (pixels.data.empty()) return Status::Failed(ERROR_NOT_ENOUGH_MEMORY);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // CreateDIBSection may fail without an error of its own: none then reads as no memory,
  // never as whatever an earlier call left.
  SetLastError(ERROR_SUCCESS);
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits)
    return Status::Failed(GetLastError() ? GetLastError() : ERROR_NOT_ENOUGH_MEMORY);
  CopyMemory(bits, pixels.data.data(), pixels.data.size() * sizeof pixels.data[0]);
  GdiFlush();

  out = {pixels.width, pixels.height, bitmap.get()};
  scaled_.push_back({artwork, dpi, pixels.width, pixels.height, std::move(bitmap)});
  return Status::Ok();
}

PreparedPicture PictureLibrary::find(Artwork artwork, UINT dpi) const {
  for (const Scaled& entry : scaled_) {
    if (entry.artwork == artwork && entry.dpi == dpi)
      return {entry.width, entry.height, entry.bitmap.get()};
  }
  return {};
}

}  // namespace toolkit::win32
