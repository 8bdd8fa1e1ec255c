#include "toolkit/win32/Input.h"

#include "toolkit/win32/Clock.h"
#include "toolkit/win32/ScreenWindow.h"

namespace toolkit::win32 {

namespace {

KeyStroke KeyStrokeOf(const MSG& message) {
  const bool character = message.message == WM_CHAR || message.message == WM_SYSCHAR;
  return {character ? Key::Other : KeyOfVirtualKey(message.wParam),
          GetKeyState(VK_SHIFT) < 0,
          IsRepeat(message.lParam),
          KeyOwnerOf(message.message),
          character,
          !character && (message.wParam == VK_MENU || message.wParam == VK_F4),
          static_cast<std::uint32_t>(message.time)};
}

// The screen window a message is for, its controls' included; nullptr for any other.
ScreenWindow* ScreenOf(const MSG& message) {
  return message.hwnd ? ScreenWindow::FromHandle(GetAncestor(message.hwnd, GA_ROOT)) : nullptr;
}

}  // namespace

DoubleClickSpan SystemDoubleClick() {
  return {static_cast<std::uint32_t>(GetDoubleClickTime()), GetSystemMetrics(SM_CXDOUBLECLK),
          GetSystemMetrics(SM_CYDOUBLECLK)};
}

Verdict Input::note(Verdict verdict) {
  if (verdict.quickensPace) clock_.quicken();
  return verdict;
}

void Input::deliver(MSG& message) {
  route(message);
  // A click after this is no longer the press's own.
  if (message.message == WM_LBUTTONUP) arbiter_.release();
}

// The one weighing of a message read by the program's loop (`box` false, for a screen's
// window: `screen`) or by a box's loop (`box` true, on the box or on a screen behind it).
Verdict Input::weigh(const MSG& message, const ScreenWindow* screen, bool box) {
  const Verdict seen = note(InputArbiter::Seen(ActivityOf(message.message)));
  if (!screen && !box) return seen;
  // A held Alt+F4's repeat, as a window manager's close request, answers no box and closes
  // no screen.
  if (IsPostedClose(message)) return note(arbiter_.closePosted(AltDown()));
  if (IsKeyDownOrCharacter(message.message))
    return note(
        arbiter_.key(KeyStrokeOf(message), box ? std::optional<FocusAt>() : screen->focusAt()));
  if (IsPress(message.message)) {
    // Windows itself sends a press to the window under the pointer when it is made;
    // Wine decides only when it is read.
    arbiter_.setSpan(SystemDoubleClick());
    return note(arbiter_.press(PressOf(message), screen ? screen->stands() : OnBox()));
  }
  return seen;
}

void Input::route(MSG& message) {
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  ScreenWindow* screen = root ? ScreenWindow::FromHandle(root) : nullptr;
  const Verdict verdict = weigh(message, screen, false);
  switch (verdict.route) {
    case Route::MoveFocus:
      screen->focusButton(verdict.focus);
      return;
    case Route::Drop:
      // Kept from the dialog manager, a repeat is never translated into the character
      // that would follow it.
      return;
    default:
      // The dialog manager turns Enter into IDOK, and the focused button takes Space.
      break;
  }
  if (screen && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

bool Input::keptFromBox(const MSG& message) {
  return weigh(message, ScreenOf(message), true).route == Route::Drop;
}

bool Input::clicks(ClickBy by, const Landing& landing) {
  return note(arbiter_.click(by, landing)).route == Route::ToControl;
}

void Input::nextControl(ScreenWindow& screen, bool backwards) {
  const Verdict verdict = note(arbiter_.key({Key::Tab, backwards}, screen.focusAt()));
  if (verdict.route == Route::MoveFocus) screen.focusButton(verdict.focus);
}

void Input::boxAnswered() { note(arbiter_.boxAnswered()); }

}  // namespace toolkit::win32
