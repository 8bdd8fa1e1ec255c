#include "toolkit/win32/Input.h"

namespace toolkit::win32 {

namespace {

// The input state of the boxes open now; the hook is the thread's, and so is this.
InputState* boxInput = nullptr;

// A box's own loop hands each message it reads to the thread's message filters first; one
// that returns nonzero keeps the message from the box.
LRESULT CALLBACK FilterBoxInput(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && boxInput) {
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    if (IsKeyDownOrCharacter(message.message) &&
        !KeyGoesOn(KeyTarget::Box, KeyOwnerOf(message.message), IsRepeat(message.lParam)))
      return TRUE;
    if (IsPress(message.message)) {
      boxInput->presses.setSpan(SystemDoubleClick());
      if (!boxInput->presses.passes(PressOf(message))) return TRUE;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

DoubleClickSpan SystemDoubleClick() {
  return {static_cast<std::uint32_t>(GetDoubleClickTime()), GetSystemMetrics(SM_CXDOUBLECLK),
          GetSystemMetrics(SM_CYDOUBLECLK)};
}

BoxInputFilter::BoxInputFilter(InputState& input)
    : input_(input),
      outer_(boxInput),
      // A box opened inside a box keeps the outer box's hook.
      hook_(outer_
                ? nullptr
                : SetWindowsHookExW(WH_MSGFILTER, &FilterBoxInput, nullptr, GetCurrentThreadId())) {
  boxInput = &input_;
  ++input_.openBoxes;
}

BoxInputFilter::~BoxInputFilter() {
  --input_.openBoxes;
  // The press that answered the box, if one did, is done with.
  input_.presses.released();
  boxInput = outer_;
  if (hook_) UnhookWindowsHookEx(hook_);
}

}  // namespace toolkit::win32
