// What can be read of another process's windows: class, text, place, style, focus and
// DPI, and the names the program and the system give its windows and controls.
#pragma once

#include <windows.h>

#include <string>

#include "Basics.h"
#include "toolkit/win32/WindowNames.h"

namespace driver {

// Window classes and child ids the program and the system use.
inline constexpr const auto& kScreenClass = toolkit::win32::kScreenClass;
inline constexpr wchar_t kBoxClass[] = L"#32770";
// A screen's child ids follow its controls' layout order.
inline constexpr int kImage1 = toolkit::win32::kFirstControlId;
inline constexpr int kLabel1 = toolkit::win32::kFirstControlId + 1;
inline constexpr int kCommand1 = toolkit::win32::kFirstControlId + 2;
inline constexpr int kCommand2 = toolkit::win32::kFirstControlId + 3;
inline constexpr int kBoxText = 0xFFFF;
inline constexpr int kBoxIcon = 1088;
inline constexpr int kBoxOk = IDOK;

// How long a message to another process's window may take.
inline constexpr UINT kMessageTimeoutMs = 3000;

// Makes this process per-monitor DPI aware (falling back to system aware), so that the
// coordinates it reads and sends are the display's own pixels.
void BecomeDpiAware();

// What can be read of a window from another process.
std::wstring ClassOf(HWND window);
std::wstring TextOf(HWND window);  // WM_GETTEXT
std::wstring ChildText(HWND parent, int id);
HWND Child(HWND parent, int id);
bool IsShown(HWND window);  // exists and visible
bool IsEnabled(HWND window);
Rect WindowRect(HWND window);
// The monitor holding most of the window (the nearest if none does); false if none answers.
bool MonitorOf(HWND window, MONITORINFO& monitor);
Rect ClientRectOnScreen(HWND window);
SIZE ClientSize(HWND window);
HWND Owner(HWND window);
LONG_PTR ExStyle(HWND window);
LONG_PTR Style(HWND window);
// The window holding the keyboard focus in the thread that owns `window`.
HWND FocusOf(HWND window);
// Whether the window would have a taskbar button: unowned or WS_EX_APPWINDOW, and not a
// tool window.
bool HasTaskbarEntry(HWND window);
// Dots per inch that apply to the window (GetDpiForWindow where offered, else the
// system's).
UINT DpiOf(HWND window);
UINT SystemDpi();

// The font the program gives its labels and buttons: the system's message font, as the
// system describes it for a window of `dpi`.
LOGFONTW MessageFontAt(UINT dpi);

}  // namespace driver
