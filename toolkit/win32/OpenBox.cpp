#include "toolkit/win32/OpenBox.h"

#include <cwchar>

#include "toolkit/rules/Reach.h"
#include "toolkit/win32/Input.h"
#include "toolkit/win32/Monitors.h"

namespace toolkit::win32 {

namespace {

// The innermost open box; boxes nest when a tick opens one while another is open.
OpenBox* innermost = nullptr;

bool IsBox(HWND window) {
  wchar_t name[8];
  return GetClassNameW(window, name, 8) > 0 && std::wcscmp(name, L"#32770") == 0;
}

}  // namespace

OpenBox::OpenBox(Input& input, HWND reference) : input_(input), outer_(innermost) {
  RECT frame{};
  haveReference_ = reference && GetWindowRect(reference, &frame);
  reference_ = FromRect(frame);
  if (!outer_) {
    const DWORD thread = GetCurrentThreadId();
    activation_.reset(SetWindowsHookExW(WH_CBT, &OpenBox::OnCbt, nullptr, thread));
    filter_.reset(SetWindowsHookExW(WH_MSGFILTER, &OpenBox::OnBoxMessage, nullptr, thread));
  }
  innermost = this;
  input_.boxOpened();
}

OpenBox::~OpenBox() {
  input_.boxAnswered();
  innermost = outer_;
}

LRESULT CALLBACK OpenBox::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  // The first box activated is the one just opened; the activations after it (the box
  // below, active again once this one is answered) are left alone.
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && innermost && !innermost->placed_ && IsBox(window)) {
    innermost->placed_ = true;
    innermost->place(window);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A box's own loop hands each message it reads to the thread's message filters first; one
// that returns nonzero keeps the message from the box.
LRESULT CALLBACK OpenBox::OnBoxMessage(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && innermost &&
      innermost->input_.keptFromBox(*reinterpret_cast<const MSG*>(lParam)))
    return TRUE;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void OpenBox::place(HWND box) const {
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
