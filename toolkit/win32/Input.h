// The program's input: the keyboard and mouse messages of Windows as the rules name them,
// and the one place that hands them to the input rules (toolkit/rules/InputArbiter.h) and
// does what they say: the program's message pump, the filter of a box's own loop, a button's
// click and a close request as its window receives them.
#pragma once

#include <windows.h>

#include "toolkit/rules/Activity.h"
#include "toolkit/rules/DoubleClick.h"
#include "toolkit/rules/InputArbiter.h"
#include "toolkit/rules/Keys.h"

namespace toolkit::win32 {

class Clock;
class ScreenWindow;

inline Key KeyOfVirtualKey(WPARAM virtualKey) {
  struct Named {
    WPARAM virtualKey;
    Key key;
  };
  static constexpr Named kKeys[] = {
      {VK_TAB, Key::Tab},       {VK_RETURN, Key::Enter}, {VK_SPACE, Key::Space},
      {VK_ESCAPE, Key::Escape}, {VK_LEFT, Key::Left},    {VK_RIGHT, Key::Right},
      {VK_UP, Key::Up},         {VK_DOWN, Key::Down},
  };
  for (const Named& named : kKeys)
    if (named.virtualKey == virtualKey) return named.key;
  return Key::Other;
}

// Whether a WM_KEYDOWN or WM_CHAR is the key's auto-repeat: the key was already down.
inline bool IsRepeat(LPARAM keyData) { return (keyData & (LPARAM{1} << 30)) != 0; }

// The key-downs and characters the rules weigh, and whose each is: WM_SYSKEYDOWN and
// WM_SYSCHAR come with Alt held (Alt+F4, Alt+Space) and are the system's.
inline bool IsKeyDownOrCharacter(UINT message) {
  return message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSKEYDOWN ||
         message == WM_SYSCHAR;
}
inline KeyOwner KeyOwnerOf(UINT message) {
  return message == WM_SYSKEYDOWN || message == WM_SYSCHAR ? KeyOwner::System : KeyOwner::Program;
}

// A press of the main mouse button on a window, its frame included (the second press of a
// double click on one window comes as a double click message).
inline bool IsPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_NCLBUTTONDOWN ||
         message == WM_NCLBUTTONDBLCLK;
}
// A press as the rules take it: its time and the pointer on the desktop, as the message
// has them.
inline Press PressOf(const MSG& message) {
  return {static_cast<std::uint32_t>(message.time), message.pt.x, message.pt.y};
}
// The double-click time and rectangle the user has set; read at each press, so a change
// in the settings counts at once.
DoubleClickSpan SystemDoubleClick();

// What a message the program's loop or a box's loop read tells the timers' pace. A
// button's click, sent to its screen whatever made it, is weighed as a click (Input::clicks).
inline Activity ActivityOf(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
      return Activity::Press;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return Activity::Key;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      return Activity::PointerMove;
    default:
      return Activity::Other;
  }
}

// A close request read from the queue: a window manager's (WM_DELETE_WINDOW, which Wine
// posts as a close system command) or another program's.
inline bool IsPostedClose(const MSG& message) {
  return message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_CLOSE;
}

// Alt as the thread's key state has it: a window manager that takes Alt+F4 for its Close
// leaves Alt to the window in front, so its presses and releases are read here.
inline bool AltDown() { return GetKeyState(VK_MENU) < 0; }

// A window opening now, as the held-close rule weighs it (the messages' times are
// GetTickCount's).
inline Opening OpeningNow() { return {AltDown(), static_cast<std::uint32_t>(GetTickCount())}; }

// The program's input as the rules weigh it, shared by the toolkit, every screen window and
// the open boxes. What the user did quickens the clock.
class Input {
 public:
  explicit Input(Clock& clock) : clock_(clock) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // One message the program's loop read, to its window as the rules have it.
  void deliver(MSG& message);
  // Whether `message`, read by a message box's own loop, is kept from the box
  // (toolkit/win32/OpenBox.h).
  bool keptFromBox(const MSG& message);
  // A button of a screen standing as `landing` says is clicked: whether its handler runs.
  bool clicks(ClickBy by, const Landing& landing);
  // The dialog manager's move of the focus on `screen` (WM_NEXTDLGCTL), as Tab or
  // Shift+Tab would move it.
  void nextControl(ScreenWindow& screen, bool backwards);
  // A message box opens, and is answered; a screen is shown.
  void boxOpened() { arbiter_.boxOpened(OpeningNow()); }
  void boxAnswered();
  void screenShown() { arbiter_.screenShown(OpeningNow()); }
  bool boxOpen() const { return arbiter_.boxOpen(); }
  // What a close request to a screen's window does.
  CloseOutcome closeRequest(CloseRequest request, bool framed, bool visible) const {
    return arbiter_.closeRequest(request, framed, visible);
  }

 private:
  void route(MSG& message);
  Verdict weigh(const MSG& message, const ScreenWindow* screen, bool box);
  Verdict note(Verdict verdict);

  Clock& clock_;
  InputArbiter arbiter_;
};

}  // namespace toolkit::win32
