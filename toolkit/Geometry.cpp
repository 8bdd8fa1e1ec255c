/*
 * Converts lengths to pixels at a given DPI, centres a window in a work area and picks the monitor
 * to cover, falling back to the primary one.
 */
#include "toolkit/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace toolkit {

namespace {

// value * numerator / denominator, rounded half away from zero.
int Scale(int value, int numerator, int denominator) {
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = denominator / 2;
  // Division truncates towards zero, so the half takes the product's sign: 8 twips at 96 dpi give
  // (768 + 720) / 1440 = 1, and -8 give -1.
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

std::int64_t Overlap(const Rect& a, const Rect& b) {
  const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  // Both extents are tested, as two negative ones would multiply to a positive area.
  return width > 0 && height > 0 ? static_cast<std::int64_t>(width) * height : 0;
}

}  // namespace

int TwipsToPixels(int twips, int dpi) { return Scale(twips, dpi, 1440); }

int ScalePixels(int pixels, int dpi) { return Scale(pixels, dpi, kDefaultDpi); }

Point CentredIn(const Rect& work, int width, int height) {
  // An oversized window keeps its top left corner in reach: width 1200 in 0..1000 gives max(0,
  // -100) = 0.
  return {std::max(work.left, work.left + (work.width() - width) / 2),
          std::max(work.top, work.top + (work.height() - height) / 2)};
}

const Monitor* PrimaryMonitor(std::span<const Monitor> monitors) {
  for (const Monitor& monitor : monitors)
    if (monitor.primary) return &monitor;
  return monitors.empty() ? nullptr : &monitors.front();
}

const Monitor* MonitorToCover(std::span<const Monitor> monitors, const Rect* reference) {
  const Monitor* best = nullptr;
  std::int64_t bestOverlap = 0;
  if (reference) {
    for (const Monitor& monitor : monitors) {
      const std::int64_t overlap = Overlap(monitor.area, *reference);
      // Strictly greater, so the first monitor wins a tie and zero overlap selects none.
      if (overlap > bestOverlap) {
        best = &monitor;
        bestOverlap = overlap;
      }
    }
  }
  return best ? best : PrimaryMonitor(monitors);
}

}  // namespace toolkit
