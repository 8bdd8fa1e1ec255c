// Where a screen goes: centred at its first show, where it was left at a later one but
// always on a monitor's work area, and back within reach when a display or work area
// changes under it; the black screen covers a whole monitor.
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Reach.h"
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

// A display was added, removed or resized, or a bar docked: a shown screen whose caption
// bar left every work area comes back just far enough, and the black screen covers its
// monitor again (the primary, if its own has gone).
void ScreenWindow::onDisplayChange() {
  if (!IsWindowVisible(window_.get())) return;
  const Status status =
      stand().covering ? coverMonitor(window_.get(), SWP_NOACTIVATE) : keepInReach();
  if (!status.ok) events_.onFailure(Operation::KeepInReach, status);
}

Status ScreenWindow::keepInReach() {
  Monitors monitors;
  const Status status = ReadMonitors(monitors);
  if (!status.ok) return status;
  const HWND window = window_.get();
  RECT frame{};
  POINT client{0, 0};
  if (!GetWindowRect(window, &frame) || !ClientToScreen(window, &client)) return LastErrorStatus();
  // The caption bar reaches down to the client area.
  const Point at = InReach(monitors.all(), FromRect(frame), client.y - frame.top,
                           ScalePixels(kCaptionGrip, static_cast<int>(dpi())));
  if (at == Point{frame.left, frame.top}) return Status::Ok();
  if (!SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  return Status::Ok();
}

}  // namespace toolkit::win32
