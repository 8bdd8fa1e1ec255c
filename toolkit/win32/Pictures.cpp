#include "toolkit/win32/Pictures.h"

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
  // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 = 100.
  const auto times = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | times(entry.rgbRed) << 16 | times(entry.rgbGreen) << 8 |
         times(entry.rgbBlue);
}

}  // namespace

bool ReadIndexedBitmap(const void* bytes, std::size_t size, Pixels& out) {
  BITMAPINFOHEADER header{};
  if (!bytes || size < sizeof header) return false;
  std::memcpy(&header, bytes, sizeof header);
  // Runs of 4-bit palette indexes, rows from the bottom (the one order the form has).
  if (header.biSize < sizeof header || header.biSize > size || header.biPlanes != 1 ||
      header.biBitCount != 4 || header.biCompression != BI_RLE4 || header.biHeight <= 0)
    return false;
  const int width = header.biWidth;
  const int height = header.biHeight;
  if (!FitsPicture(width, height)) return false;
  const std::size_t colours = header.biClrUsed == 0 ? 16 : header.biClrUsed;
  if (colours > 16) return false;
  const std::size_t paletteAt = header.biSize;
  const std::size_t runsAt = paletteAt + colours * sizeof(RGBQUAD);
  if (runsAt > size) return false;

  const auto* base = static_cast<const unsigned char*>(bytes);
  std::array<std::uint32_t, 16> palette{};
  for (std::size_t i = 0; i < colours; ++i) {
    RGBQUAD entry{};
    std::memcpy(&entry, base + paletteAt + i * sizeof entry, sizeof entry);
    palette[i] = Premultiplied(entry);
  }
  // A pixel that no run reaches is the palette's first entry, as GDI leaves it.
  std::vector<std::uint32_t> data(static_cast<std::size_t>(width) * height, palette[0]);
  const unsigned char* run = base + runsAt;
  const unsigned char* const end = base + size;
  int x = 0;
  int row = 0;  // from the bottom
  for (;;) {
    // Every pair read is whole, and the runs end with the end of the bitmap.
    if (end - run < 2) return false;
    const unsigned count = run[0];
    const unsigned value = run[1];
    run += 2;
    if (count > 0) {
      // `count` pixels of the pair's two indexes in turn, the high half first, inside a row.
      if (row >= height || count > static_cast<unsigned>(width - x)) return false;
      for (unsigned i = 0; i < count; ++i, ++x) {
        const unsigned index = i % 2 ? value & 15 : value >> 4;
        if (index >= colours) return false;
        data[static_cast<std::size_t>(height - 1 - row) * width + x] = palette[index];
      }
    } else if (value == 0) {  // the end of a row
      if (row >= height) return false;
      x = 0;
      ++row;
    } else if (value == 1) {  // the end of the bitmap
      break;
    } else {  // a move or pixels given one by one: not the form the build writes
      return false;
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
  // Set only on success, so a failed read is tried again at the next call.
  isRead_[slot] = true;
  return Status::Ok();
}

Status PictureLibrary::prepare(Artwork artwork, UINT dpi, PreparedPicture& out) {
  // On a miss this empties the caller's picture, and it stays empty if a later step fails.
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
  // Rows of 32-bit pixels need no padding, so one copy covers the whole picture.
  CopyMemory(bits, pixels.data.data(), pixels.data.size() * sizeof pixels.data[0]);
  GdiFlush();

  // The handle is taken before the move below empties the local wrapper.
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
