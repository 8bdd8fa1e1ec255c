// Where windows and controls go, in pixels: twips at a DPI, centring in a work area, and
// the monitor a covering window takes. Plain C++: the Win32 layer reads the monitors and
// the window rectangles, and this decides.
#pragma once

#include <span>

#include "toolkit/Toolkit.h"

namespace toolkit {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Monitor {
  Rect area;  // the whole monitor
  Rect work;  // less the taskbar and other docked bars
  bool primary = false;
};

inline constexpr int kDefaultDpi = 96;

// Twips (1440 per inch) to pixels at `dpi`, rounded to the nearest pixel.
int TwipsToPixels(int twips, int dpi);
// Pixels at 96 dpi to pixels at `dpi`, rounded to the nearest pixel.
int ScalePixels(int pixels, int dpi);

// The top-left corner of a frame of this size centred in `work`; a frame larger than the
// work area keeps its top-left corner inside it, so its caption bar stays reachable.
Point CentredIn(const Rect& work, int width, int height);

// The top-left corner that keeps a frame left at `frame` where it is if it is wholly inside
// `work`, else moves it just far enough to be; a frame larger than the work area keeps its
// top-left corner inside it.
Point KeptIn(const Rect& work, const Rect& frame);

// Where a window's frame goes when it is shown, as its top-left corner: centred in the
// primary monitor's work area on a first show, else where it was left, moved just far
// enough to be wholly inside a work area when it no longer is: the one of the monitor that
// holds most of it, or the nearest when it is on none. A web page is one monitor whose
// area and work area are the viewport. With no monitor, the frame stays where it is.
Point PlaceWindow(Placement placement, const Rect& frame, std::span<const Monitor> monitors);

// The monitor a frame belongs to: the one whose work area holds most of it, else the
// nearest; nullptr when there is none.
const Monitor* MonitorOf(std::span<const Monitor> monitors, const Rect& frame);
// The primary monitor, else the first; nullptr when there is none.
const Monitor* PrimaryMonitor(std::span<const Monitor> monitors);
// The monitor a covering window takes: the one that holds the most of `reference` (the
// window it follows), else the primary.
const Monitor* MonitorToCover(std::span<const Monitor> monitors, const Rect* reference);

}  // namespace toolkit
