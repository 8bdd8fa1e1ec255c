// The monitors of the desktop, as the placement rules take them.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <span>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Geometry.h"

namespace toolkit::win32 {

inline toolkit::Rect FromRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// The monitors of the desktop; more than a desktop has room for are left out.
struct Monitors {
  std::array<toolkit::Monitor, 16> list{};
  std::size_t count = 0;
  std::span<const toolkit::Monitor> all() const { return {list.data(), count}; }
};

// Every monitor of the desktop, or the failure of asking for them.
Status ReadMonitors(Monitors& monitors);

}  // namespace toolkit::win32
