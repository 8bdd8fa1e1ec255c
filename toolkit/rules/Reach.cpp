/*
 * Turns a work area into the range of corners a frame may take, then clamps corners into it.
 * InReach serves windows already shown, and PlaceBox centres a new box.
 */
#include "toolkit/rules/Reach.h"

#include <algorithm>

namespace toolkit {

CornerBounds DragBounds(const Rect& area, int width, int captionBottom, int grip) {
  const int across = std::min(grip, width);
  // In an area from 0 to 1000, a frame 300 wide with a grip of 48 may have its left edge from -252
  // to 952.
  const int minLeft = area.left + across - width;
  const int minTop = area.top;
  // The max keeps each upper bound from falling below its lower one, which std::clamp in ClampInto
  // requires.
  return {minLeft, minTop, std::max(minLeft, area.right - across),
          std::max(minTop, area.bottom - captionBottom)};
}

Point ClampInto(const CornerBounds& bounds, Point corner) {
  return {std::clamp(corner.x, bounds.minLeft, bounds.maxLeft),
          std::clamp(corner.y, bounds.minTop, bounds.maxTop)};
}

Point InReach(std::span<const Monitor> monitors, const Rect& frame, int captionBottom, int grip) {
  const Point corner{frame.left, frame.top};
  // Any monitor will do here, so a frame is not pulled back to its own monitor while another holds
  // its grip.
  for (const Monitor& monitor : monitors)
    if (ClampInto(DragBounds(monitor.work, frame.width(), captionBottom, grip), corner) == corner)
      return corner;
  const Monitor* home = MonitorOf(monitors, frame);
  return home ? ClampInto(DragBounds(home->work, frame.width(), captionBottom, grip), corner)
              : corner;
}

Point PlaceBox(std::span<const Monitor> monitors, const Rect* reference, int width, int height) {
  const Monitor* monitor = reference ? MonitorOf(monitors, *reference) : nullptr;
  if (!monitor) monitor = PrimaryMonitor(monitors);
  return monitor ? CentredIn(monitor->work, width, height) : Point{};
}

}  // namespace toolkit
