#include "StandIns.h"

#include <map>

#include "toolkit/win32/DpiLookup.h"

namespace layer {
namespace {

std::map<HWND, UINT>& Dpis() {
  static std::map<HWND, UINT> dpis;
  return dpis;
}

UINT SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

UINT WINAPI GetDpiForWindowStandIn(HWND window) {
  const auto found = Dpis().find(GetAncestor(window, GA_ROOT));
  return found == Dpis().end() ? SystemDpi() : found->second;
}

// Wine draws every frame at its own size whatever the DPI: the frame it is asked for is the
// one it draws.
BOOL WINAPI AdjustWindowRectExForDpiStandIn(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle,
                                            UINT) {
  return AdjustWindowRectEx(rect, style, menu, exStyle);
}

BOOL WINAPI SystemParametersInfoForDpiStandIn(UINT action, UINT size, PVOID value, UINT winIni,
                                              UINT dpi) {
  if (action != SPI_GETNONCLIENTMETRICS) return FALSE;
  if (!SystemParametersInfoW(action, size, value, winIni)) return FALSE;
  auto& metrics = *static_cast<NONCLIENTMETRICSW*>(value);
  const int from = static_cast<int>(SystemDpi()), to = static_cast<int>(dpi);
  for (LOGFONTW* font : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont, &metrics.lfMenuFont,
                         &metrics.lfStatusFont, &metrics.lfMessageFont})
    font->lfHeight = MulDiv(font->lfHeight, to, from);
  return TRUE;
}

int WINAPI GetSystemMetricsForDpiStandIn(int index, UINT dpi) {
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

BOOL WINAPI EnableNonClientDpiScalingStandIn(HWND) { return TRUE; }

}  // namespace

void SetWindowDpi(HWND window, UINT dpi) { Dpis()[window] = dpi; }

LOGFONTW MessageFontAt(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoForDpiStandIn(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
  return metrics.lfMessageFont;
}

}  // namespace layer

// The toolkit's lookup, answered by the stand-ins: the object file of the real lookup is
// then never linked in.
namespace toolkit::win32 {

DpiFunctions LookUpDpiFunctions() {
  DpiFunctions functions;
  functions.getDpiForWindow = &layer::GetDpiForWindowStandIn;
  functions.adjustWindowRectExForDpi = &layer::AdjustWindowRectExForDpiStandIn;
  functions.systemParametersInfoForDpi = &layer::SystemParametersInfoForDpiStandIn;
  functions.getSystemMetricsForDpi = &layer::GetSystemMetricsForDpiStandIn;
  functions.enableNonClientDpiScaling = &layer::EnableNonClientDpiScalingStandIn;
  functions.systemDpi = layer::SystemDpi();
  return functions;
}

}  // namespace toolkit::win32
