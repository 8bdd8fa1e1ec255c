/*
 * Judges a message bound for a message box: keys by the key rule, main-button presses by the
 * filter in the shared InputState.
 */
#include "toolkit/win32/Input.h"

namespace toolkit::win32 {

namespace {}  // namespace

bool KeptFromBox(InputState& input, const MSG& message) {
  if (IsKeyDownOrCharacter(message.message) &&
      !KeyGoesOn(KeyTarget::Box, KeyOwnerOf(message.message), IsRepeat(message.lParam)))
    return true;
  if (IsPress(message.message)) {
    // Set before the press is weighed, so that very press is judged by the current settings.
    input.presses.setSpan(SystemDoubleClick());
    if (!input.presses.passes(PressOf(message))) return true;
  }
  return false;
}

DoubleClickSpan SystemDoubleClick() {
  return {static_cast<std::uint32_t>(GetDoubleClickTime()), GetSystemMetrics(SM_CXDOUBLECLK),
          GetSystemMetrics(SM_CYDOUBLECLK)};
}

}  // namespace toolkit::win32
