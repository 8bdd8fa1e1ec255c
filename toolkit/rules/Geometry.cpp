#include "toolkit/rules/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace toolkit {

namespace {

// value * numerator / denominator, rounded half away from zero.
int Scale(int value, int numerator, int denominator) {
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

std::int64_t Overlap(const Rect& a, const Rect& b) {
  const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? static_cast<std::int64_t>(width) * height : 0;
}

// How far apart two rectangles are, squared; 0 when they touch or overlap.
std::int64_t DistanceSquared(const Rect& a, const Rect& b) {
  const std::int64_t dx = std::max({0, b.left - a.right, a.left - b.right});
  const std::int64_t dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
  return dx * dx + dy * dy;
}

// The monitor whose `part` (its whole area or its work area) holds most of `rect`; nullptr
// when none holds any of it.
const Monitor* HoldingMost(std::span<const Monitor> monitors, const Rect& rect,
                           Rect Monitor::*part) {
  const Monitor* best = nullptr;
  std::int64_t bestOverlap = 0;
  for (const Monitor& monitor : monitors) {
    const std::int64_t overlap = Overlap(monitor.*part, rect);
    if (overlap > bestOverlap) {
      best = &monitor;
      bestOverlap = overlap;
    }
  }
  return best;
}

// `start` moved just far enough for a length of `size` to lie in [low, high); a length
// that does not fit starts at `low`.
int Clamped(int start, int size, int low, int high) {
  return std::max(low, std::min(start, high - size));
}

}  // namespace

int TwipsToPixels(int twips, int dpi) { return Scale(twips, dpi, 1440); }

int ScalePixels(int pixels, int dpi) { return Scale(pixels, dpi, kDefaultDpi); }

Point CentredIn(const Rect& work, int width, int height) {
  return {std::max(work.left, work.left + (work.width() - width) / 2),
          std::max(work.top, work.top + (work.height() - height) / 2)};
}

Point KeptIn(const Rect& work, const Rect& frame) {
  return {Clamped(frame.left, frame.width(), work.left, work.right),
          Clamped(frame.top, frame.height(), work.top, work.bottom)};
}

Point PlaceWindow(Placement placement, const Rect& frame, std::span<const Monitor> monitors) {
  if (placement == Placement::Centred) {
    const Monitor* primary = PrimaryMonitor(monitors);
    return primary ? CentredIn(primary->work, frame.width(), frame.height())
                   : Point{frame.left, frame.top};
  }
  const Monitor* home = MonitorOf(monitors, frame);
  return home ? KeptIn(home->work, frame) : Point{frame.left, frame.top};
}

const Monitor* MonitorOf(std::span<const Monitor> monitors, const Rect& frame) {
  const Monitor* best = HoldingMost(monitors, frame, &Monitor::work);
  if (best) return best;
  std::int64_t bestDistance = 0;
  for (const Monitor& monitor : monitors) {
    const std::int64_t distance = DistanceSquared(monitor.work, frame);
    if (!best || distance < bestDistance) {
      best = &monitor;
      bestDistance = distance;
    }
  }
  return best;
}

const Monitor* PrimaryMonitor(std::span<const Monitor> monitors) {
  for (const Monitor& monitor : monitors)
    if (monitor.primary) return &monitor;
  return monitors.empty() ? nullptr : &monitors.front();
}

const Monitor* MonitorToCover(std::span<const Monitor> monitors, const Rect* reference) {
  const Monitor* best = reference ? HoldingMost(monitors, *reference, &Monitor::area) : nullptr;
  return best ? best : PrimaryMonitor(monitors);
}

}  // namespace toolkit
