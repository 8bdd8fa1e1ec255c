// The program's pictures as this client reads them from the GIF files themselves: the
// palette indexes of the one frame (decoded by the imaging component), the file's global
// palette and its transparent index.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct Gif {
  int width = 0, height = 0;
  std::vector<std::uint8_t> indexes;  // rows from the top
  std::array<COLORREF, 256> palette{};
  int transparent = -1;  // the transparent palette index; -1: none

  std::uint8_t index(int x, int y) const {
    return indexes[static_cast<std::size_t>(y) * width + x];
  }
};

// Reads a one-frame GIF with a global palette; on failure says why in `error`.
bool ReadGif(const std::wstring& path, Gif& out, std::string& error);

}  // namespace e2e
