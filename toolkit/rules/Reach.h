// What keeps a window within the user's reach: the part of its caption bar that stays
// inside the visible area (a drag stops there), where a shown window goes when the visible
// area changes under it (a display or work area changed, a page resized, zoomed or turned),
// and the monitor a message box opens on. Plain C++ beside the placement rules.
#pragma once

#include <span>

#include "toolkit/rules/Geometry.h"

namespace toolkit {

// How much of a caption bar stays inside the visible area across, in pixels at 96 dpi (CSS
// pixels on a page); all of its height stays inside.
inline constexpr int kCaptionGrip = 48;

// The corners a frame may take, both ends included.
struct CornerBounds {
  int minLeft = 0, minTop = 0, maxLeft = 0, maxTop = 0;
  bool operator==(const CornerBounds&) const = default;
};

// Where the top-left corner of a frame `width` wide, whose caption bar reaches
// `captionBottom` down from its top edge, may go and keep `grip` of its caption bar across
// (all of it when narrower) and all of its height inside `area`. In an area too small for
// that, the top and left bounds win.
CornerBounds DragBounds(const Rect& area, int width, int captionBottom, int grip);

// `corner` moved just far enough to be within `bounds`.
Point ClampInto(const CornerBounds& bounds, Point corner);

// Where a shown window goes when the visible area changes: it stays where it is while its
// caption grip is inside a work area, else it moves just far enough to be inside its own
// monitor's. With no monitor it stays.
Point InReach(std::span<const Monitor> monitors, const Rect& frame, int captionBottom, int grip);

// Where a message box `width` x `height` opens: centred in the work area of the monitor of
// `reference` (the visible screen that owns it, else the screen shown last), or of the
// primary monitor when there is no such screen.
Point PlaceBox(std::span<const Monitor> monitors, const Rect* reference, int width, int height);

}  // namespace toolkit
