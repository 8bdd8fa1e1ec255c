#include "toolkit/win32/Dpi.h"

#include "toolkit/win32/DpiLookup.h"

namespace toolkit::win32 {

namespace {

// MDT_EFFECTIVE_DPI.
constexpr int kEffectiveDpi = 0;

const DpiFunctions& Functions() {
  static const DpiFunctions functions = LookUpDpiFunctions();
  return functions;
}

}  // namespace

UINT WindowDpi(HWND window) {
  const DpiFunctions& functions = Functions();
  if (functions.getDpiForWindow) {
    const UINT dpi = functions.getDpiForWindow(window);
    // Zero is the answer for an invalid window; it falls through to the system DPI instead of
    // reaching a caller as a scale.
    if (dpi != 0) return dpi;
  }
  // Looked up only where GetDpiForWindow is missing, so at most one of these two branches is ever
  // available.
  if (functions.getDpiForMonitor) {
    UINT dpiX = 0, dpiY = 0;
    // The flag yields the primary monitor for a window that lies on none, so there is a monitor to
    // ask about.
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
    if (SUCCEEDED(functions.getDpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiX != 0)
      return dpiX;
  }
  return functions.systemDpi;
}

bool ClientToWindowRect(RECT& rect, DWORD style, DWORD exStyle, UINT dpi) {
  const DpiFunctions& functions = Functions();
  // FALSE says that the window has no menu bar; with one, the rectangle would need to be taller.
  if (functions.adjustWindowRectExForDpi)
    return functions.adjustWindowRectExForDpi(&rect, style, FALSE, exStyle, dpi) != FALSE;
  return AdjustWindowRectEx(&rect, style, FALSE, exStyle) != FALSE;
}

bool MessageFont(UINT dpi, LOGFONTW& font) {
  const DpiFunctions& functions = Functions();
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // A failure of the newer call is not final: the older one below is tried next.
  if (functions.systemParametersInfoForDpi &&
      functions.systemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                           dpi)) {
    font = metrics.lfMessageFont;
    return true;
  }
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
  // The height is scaled with its sign kept: -12 at a system DPI of 96, asked for at 144, becomes
  // -18.
  font = metrics.lfMessageFont;
  // The system's answer is at the system DPI.
  font.lfHeight =
      MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(functions.systemDpi));
  return true;
}

int SystemMetric(int index, UINT dpi) {
  const DpiFunctions& functions = Functions();
  if (functions.getSystemMetricsForDpi) return functions.getSystemMetricsForDpi(index, dpi);
  // For example, an icon width of 32 at a system DPI of 96 becomes 40 at 120.
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi),
                static_cast<int>(functions.systemDpi));
}

void EnableNonClientScaling(HWND window) {
  const DpiFunctions& functions = Functions();
  // The result is ignored: if the call is missing or refused, the window still works and only its
  // title bar goes unscaled.
  if (functions.enableNonClientDpiScaling) functions.enableNonClientDpiScaling(window);
}

}  // namespace toolkit::win32
