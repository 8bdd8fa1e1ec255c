// Where a screen goes: centred at its first show, where it was left at a later one but
// always on a monitor's work area; the black screen covers a whole monitor.
#include "toolkit/rules/Geometry.h"
#include "toolkit/win32/Monitors.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

// `flags` say whether the window is shown as well (SWP_SHOWWINDOW) or stays as it is.
Status ScreenWindow::coverMonitor(HWND reference, UINT flags) {
  Monitors monitors;
  const Status status = ReadMonitors(monitors);
  if (!status.ok) return status;
  RECT frame{};
  const bool haveReference = reference && GetWindowRect(reference, &frame);
  const toolkit::Rect referenceRect = FromRect(frame);
  const toolkit::Monitor* monitor =
      MonitorToCover(monitors.all(), haveReference ? &referenceRect : nullptr);
  const toolkit::Rect& whole = monitor->area;
  if (!SetWindowPos(window_.get(), HWND_TOPMOST, whole.left, whole.top, whole.width(),
                    whole.height(), flags))
    return LastErrorStatus();
  return Status::Ok();
}

// Centred, or where it was left and still on a monitor's work area.
Status ScreenWindow::place(Placement placement) {
  Monitors monitors;
  const Status status = ReadMonitors(monitors);
  if (!status.ok) return status;
  RECT frame{};
  if (!GetWindowRect(window_.get(), &frame)) return LastErrorStatus();
  const Point at = PlaceWindow(placement, FromRect(frame), monitors.all());
  if (at == Point{frame.left, frame.top}) return Status::Ok();
  if (!SetWindowPos(window_.get(), nullptr, at.x, at.y, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  return Status::Ok();
}

}  // namespace toolkit::win32
