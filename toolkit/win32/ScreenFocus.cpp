// A screen's focus: where it stands among its buttons for the input rules, where the focus
// keys and the dialog manager move it (among its buttons only), and back where it was when
// the window is active again.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "toolkit/rules/Focus.h"
#include "toolkit/win32/ScreenWindow.h"

namespace toolkit::win32 {

Landing ScreenWindow::stands() const { return stands_.landingOf(id_); }

FocusAt ScreenWindow::focusAt() const {
  const HWND focus = GetFocus();
  const auto count = static_cast<std::uint16_t>(buttons_.size());
  std::uint16_t at = count;
  for (std::uint16_t position = 0; position < count; ++position)
    if (buttons_[position] == focus) at = position;
  return {at, count};
}

void ScreenWindow::focusButton(std::size_t position) {
  if (position < buttons_.size()) SetFocus(buttons_[position]);
}

void ScreenWindow::onActivate(WPARAM wParam) {
  const HWND window = window_.get();
  if (LOWORD(wParam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) focus_ = focus;
    return;
  }
  std::optional<std::size_t> had;
  for (std::size_t position = 0; position < buttons_.size(); ++position)
    if (buttons_[position] == focus_) had = position;
  const std::optional<std::size_t> target = FocusOnActivation(had, buttons_.size());
  SetFocus(target ? buttons_[*target] : window);
}

void ScreenWindow::focusControl(HWND child) {
  for (const HWND button : buttons_)
    if (button == child) SetFocus(child);
}

}  // namespace toolkit::win32
