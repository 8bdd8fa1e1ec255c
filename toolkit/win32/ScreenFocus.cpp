// A screen's keys and focus: the focus keys move among its buttons only, a repeat presses
// nothing, and the focus comes back where it was when the window is active again.
#include <cstddef>
#include <optional>

#include "toolkit/rules/Focus.h"
#include "toolkit/rules/PressFilter.h"
#include "toolkit/win32/Input.h"
#include "toolkit/win32/ScreenWindow.h"

namespace toolkit::win32 {

bool ScreenWindow::pressedBeforeShown(DWORD messageTime) const {
  return PressPrecedesShow(shownAt_.has_value(), shownAt_.value_or(0), messageTime);
}

bool ScreenWindow::takeKey(const MSG& message) {
  if (!IsKeyDownOrCharacter(message.message)) return false;
  const bool repeated = IsRepeat(message.lParam);
  // A held system key's repeats go nowhere: no second close, no window menu again.
  if (!KeyGoesOn(KeyTarget::Screen, KeyOwnerOf(message.message), repeated)) return true;
  // Only key-downs: a repeat kept from the dialog manager here is never translated into
  // the character that would follow it.
  if (message.message != WM_KEYDOWN) return false;
  const KeyAction action =
      ScreenKeyAction(KeyOfVirtualKey(message.wParam), GetKeyState(VK_SHIFT) < 0, repeated);
  switch (action) {
    case KeyAction::FocusNext:
    case KeyAction::FocusPrevious:
      moveFocus(action);
      return true;
    case KeyAction::Press:
      // The dialog manager turns Enter into IDOK, and the button itself takes Space.
      return false;
    case KeyAction::None:
      break;
  }
  return repeated;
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

void ScreenWindow::moveFocus(KeyAction action) {
  const std::size_t count = buttons_.size();
  if (count == 0) return;
  const HWND focus = GetFocus();
  std::size_t current = count;
  for (std::size_t position = 0; position < count; ++position)
    if (buttons_[position] == focus) current = position;
  // Off every button, the focus comes back to the first.
  SetFocus(buttons_[current == count ? 0 : FocusAfter(action, current, count)]);
}

void ScreenWindow::focusControl(HWND child) {
  for (const HWND button : buttons_)
    if (button == child) SetFocus(child);
}

}  // namespace toolkit::win32
