// The names by which the screens' windows and controls are known: the window class of
// every screen and the child window ids of its controls.
#pragma once

namespace toolkit::win32 {

inline constexpr wchar_t kScreenClass[] = L"PonyaraScreen";

// Child window ids are 100 + the control's position in its window, clear of IDOK and
// IDCANCEL, which the dialog manager sends for Enter and Esc.
inline constexpr int kFirstControlId = 100;

}  // namespace toolkit::win32
