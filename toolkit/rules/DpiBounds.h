// Display scaling values the program takes: those a monitor can have. A DPI change is
// told by a message that any program may also send or post, so its values are checked
// like any outside input before a window lays itself out, or a picture is enlarged, for it.
#pragma once

namespace toolkit {

// 100 % to 500 %, the scaling Windows offers.
inline constexpr unsigned kLowestDpi = 96;
inline constexpr unsigned kHighestDpi = 480;

constexpr bool IsMonitorDpi(unsigned dpi) { return dpi >= kLowestDpi && dpi <= kHighestDpi; }

// Whether a DPI change is one to lay the window out for: both axes at one DPI a monitor
// can have, and the window rectangle the system suggests for it given.
constexpr bool TakesDpiChange(unsigned dpiX, unsigned dpiY, bool haveRectangle) {
  return haveRectangle && dpiX == dpiY && IsMonitorDpi(dpiX);
}

}  // namespace toolkit
