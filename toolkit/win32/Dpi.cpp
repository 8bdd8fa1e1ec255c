/*
 * Answers each scaling question with the per-DPI system function if the running Windows has it,
 * and otherwise with an older call. Functions() looks up the pointers and the system DPI once, on
 * first use, and the public functions share that read-only result. Where an older call answers at
 * the system DPI, the font height and metrics are scaled by dpi / systemDpi; the window rectangle
 * fallback takes no account of `dpi`.
 */
#include "toolkit/win32/Dpi.h"

#include "toolkit/rules/Geometry.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/SystemLibrary.h"

namespace toolkit::win32 {

namespace {

// GetDpiForMonitor's dpiType for the DPI that scaling uses (MDT_EFFECTIVE_DPI).
constexpr int kEffectiveDpi = 0;

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using EnableNonClientDpiScalingFn = BOOL(WINAPI*)(HWND);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// A null pointer means that the function is absent. Each is tested on its own before use, so
// having one says nothing about another.
struct DpiFunctions {
  GetDpiForWindowFn getDpiForWindow = nullptr;
  AdjustWindowRectExForDpiFn adjustWindowRectExForDpi = nullptr;
  SystemParametersInfoForDpiFn systemParametersInfoForDpi = nullptr;
  GetSystemMetricsForDpiFn getSystemMetricsForDpi = nullptr;
  EnableNonClientDpiScalingFn enableNonClientDpiScaling = nullptr;
  GetDpiForMonitorFn getDpiForMonitor = nullptr;
  // Starts at the default so that a missing screen DC or a useless answer still leaves a divisor
  // for the MulDiv fallbacks.
  UINT systemDpi = toolkit::kDefaultDpi;

  DpiFunctions() {
    // Takes no reference and needs no release: user32 is already loaded, since this program calls
    // its functions directly.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    getDpiForWindow = Lookup<GetDpiForWindowFn>(user32, "GetDpiForWindow");
    adjustWindowRectExForDpi =
        Lookup<AdjustWindowRectExForDpiFn>(user32, "AdjustWindowRectExForDpi");
    systemParametersInfoForDpi =
        Lookup<SystemParametersInfoForDpiFn>(user32, "SystemParametersInfoForDpi");
    getSystemMetricsForDpi = Lookup<GetSystemMetricsForDpiFn>(user32, "GetSystemMetricsForDpi");
    enableNonClientDpiScaling =
        Lookup<EnableNonClientDpiScalingFn>(user32, "EnableNonClientDpiScaling");
    // Windows 8.1 has the monitor's DPI only in shcore, which Windows 7 lacks. The library
    // stays loaded for the life of the process, like user32.
    if (!getDpiForWindow) {
      getDpiForMonitor =
          Lookup<GetDpiForMonitorFn>(LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
    }
    const WindowDc screen(nullptr);
    if (screen.get()) {
      const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
      if (dpi > 0) systemDpi = static_cast<UINT>(dpi);
    }
  }
};

const DpiFunctions& Functions() {
  // A local static is constructed once, at the first call, even if several threads arrive
  // together.
  static const DpiFunctions functions;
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
