#include "toolkit/win32/BoxPlacement.h"

#include <cwchar>

#include "toolkit/rules/Reach.h"
#include "toolkit/win32/Monitors.h"

namespace toolkit::win32 {

namespace {

// The placement of the box being opened: the innermost while boxes nest (a tick may open
// one while another is open). One thread opens every box.
BoxPlacement* current = nullptr;

bool IsBox(HWND window) {
  wchar_t name[8];
  return GetClassNameW(window, name, 8) > 0 && std::wcscmp(name, L"#32770") == 0;
}

}  // namespace

BoxPlacement::BoxPlacement(HWND reference) : outer_(current) {
  RECT frame{};
  haveReference_ = reference && GetWindowRect(reference, &frame);
  reference_ = FromRect(frame);
  hook_.reset(SetWindowsHookExW(WH_CBT, &BoxPlacement::OnCbt, nullptr, GetCurrentThreadId()));
  current = this;
}

BoxPlacement::~BoxPlacement() { current = outer_; }

LRESULT CALLBACK BoxPlacement::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  // The first box activated is the one just opened; the activations after it (the box
  // below, active again once this one is answered) are left alone.
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && current && !current->placed_ && IsBox(window)) {
    current->placed_ = true;
    current->place(window);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void BoxPlacement::place(HWND box) const {
  Monitors monitors;
  RECT frame{};
  // Unread monitors or an unknown size leave the box where MessageBoxW put it.
  if (!ReadMonitors(monitors).ok || !GetWindowRect(box, &frame)) return;
  const Point at = PlaceBox(monitors.all(), haveReference_ ? &reference_ : nullptr,
                            frame.right - frame.left, frame.bottom - frame.top);
  if (at != Point{frame.left, frame.top})
    SetWindowPos(box, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace toolkit::win32
