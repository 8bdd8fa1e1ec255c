#include "toolkit/win32/Input.h"

namespace toolkit::win32 {

LRESULT CALLBACK FilterBoxKeys(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX) {
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    if ((message.message == WM_KEYDOWN || message.message == WM_CHAR) &&
        !BoxTakesKey(IsRepeat(message.lParam)))
      return TRUE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace toolkit::win32
