/*
 * Fills a Monitors by handing it through EnumDisplayMonitors to a callback that appends an entry
 * per monitor, up to 16.
 */
#include "toolkit/win32/Monitors.h"

#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
  auto& monitors = *reinterpret_cast<Monitors*>(found);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitors.count < monitors.list.size() && GetMonitorInfoW(monitor, &info)) {
    monitors.list[monitors.count++] = {FromRect(info.rcMonitor), FromRect(info.rcWork),
                                       (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
  }
  // TRUE keeps the enumeration going, so one unreadable monitor does not cost the others.
  return TRUE;
}

}  // namespace

Status ReadMonitors(Monitors& monitors) {
  // A reused Monitors starts over instead of growing.
  monitors.count = 0;
  if (!EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors)) ||
      monitors.count == 0)
    return LastErrorStatus();
  return Status::Ok();
}

}  // namespace toolkit::win32
