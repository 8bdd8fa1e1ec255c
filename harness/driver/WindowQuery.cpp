/*
 * Reads the state of windows that may belong to another process: text, class, styles, geometry,
 * focus and DPI. The helpers keep no state, so results are snapshots that can be out of date by
 * the next call. Child text is fetched with time-bounded messages, while top-level titles are read
 * without one. DPI functions that older systems lack are looked up in user32.dll at run time, with
 * a fallback when absent.
 */
#include "WindowQuery.h"

#include <algorithm>

namespace driver {

namespace {

std::wstring WindowTextByMessage(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                           &length))
    return {};
  // One extra character for the terminator: a text of 4 needs a buffer of 5, and WM_GETTEXT then
  // reports 4 copied. The smaller of the two counts is kept in case the text changed between the
  // messages.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied))
    return {};
  text.resize(std::min<std::size_t>(copied, length));
  return text;
}

}  // namespace

LOGFONTW MessageFontAt(UINT dpi) {
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  const auto forDpi = reinterpret_cast<ForDpi>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi))
    return metrics.lfMessageFont;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  // The fallback metrics are for the system DPI, so the height is scaled: -12 at 96 becomes -18 at
  // 144. MulDiv keeps the sign, which marks a character height.
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
  return font;
}

// Tries the most precise awareness first and settles for system-wide awareness. It belongs before
// any window or DPI-dependent call, because an unaware process is given scaled coordinates that do
// not match real pixels.
void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  auto setContext = reinterpret_cast<SetContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
  if (setContext && setContext(reinterpret_cast<HANDLE>(-4))) return;  // per monitor v2
  if (setContext && setContext(reinterpret_cast<HANDLE>(-3))) return;  // per monitor
  SetProcessDPIAware();
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<std::size_t>(std::max(length, 0)));
}

std::wstring TextOf(HWND window) {
  if (!window) return {};
  // GetParent also returns the owner of a popup, so the style is checked too: an owned message box
  // has no WS_CHILD and is read as top-level. Titles are cut at 511 characters.
  if (!GetParent(window) || (Style(window) & WS_CHILD) == 0) {
    // A top-level window's title is read without a message, so a busy program cannot
    // hold the reader up.
    wchar_t title[512] = {};
    const int length = GetWindowTextW(window, title, 512);
    return std::wstring(title, static_cast<std::size_t>(std::max(length, 0)));
  }
  return WindowTextByMessage(window);
}

HWND Child(HWND parent, int id) { return parent ? GetDlgItem(parent, id) : nullptr; }

std::wstring ChildText(HWND parent, int id) {
  HWND child = Child(parent, id);
  return child ? WindowTextByMessage(child) : std::wstring{};
}

bool IsShown(HWND window) { return window && IsWindow(window) && IsWindowVisible(window); }

bool IsEnabled(HWND window) { return window && IsWindowEnabled(window); }

Rect WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

bool MonitorOf(HWND window, MONITORINFO& monitor) {
  monitor = MONITORINFO{};
  monitor.cbSize = sizeof monitor;
  // The nearest monitor is used, so a window moved off every display still gets one.
  return GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor) != 0;
}

Rect ClientRectOnScreen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // A client rectangle starts at 0,0, so its right and bottom are the size: origin (100, 130) with
  // 300 by 200 gives (100, 130, 400, 330).
  return {origin.x, origin.y, origin.x + r.right, origin.y + r.bottom};
}

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

HWND Owner(HWND window) { return GetWindow(window, GW_OWNER); }

LONG_PTR ExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

LONG_PTR Style(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  // GetFocus sees only the calling thread's queue, so the window's own thread is asked instead. A
  // destroyed window has no thread and gives nullptr.
  if (!thread || !GetGUIThreadInfo(thread, &info)) return nullptr;
  return info.hwndFocus;
}

bool HasTaskbarEntry(HWND window) {
  const LONG_PTR ex = ExStyle(window);
  // The order decides: a tool window has no entry even if it also has WS_EX_APPWINDOW, and that
  // style gives an owned window one. Visibility is not checked.
  if (ex & WS_EX_TOOLWINDOW) return false;
  if (ex & WS_EX_APPWINDOW) return true;
  return Owner(window) == nullptr;
}

UINT SystemDpi() {
  using GetSystem = UINT(WINAPI*)();
  auto get = reinterpret_cast<GetSystem>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
  if (get) return get();
  HDC screen = GetDC(nullptr);
  const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
  ReleaseDC(nullptr, screen);
  return dpi;
}

UINT DpiOf(HWND window) {
  using GetForWindow = UINT(WINAPI*)(HWND);
  auto get = reinterpret_cast<GetForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const UINT dpi = get ? get(window) : 0;
  // Zero stands for a missing function or an invalid window; both fall back to the system DPI.
  return dpi ? dpi : SystemDpi();
}

}  // namespace driver
