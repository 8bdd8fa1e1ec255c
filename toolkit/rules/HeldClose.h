// A close request that a held Alt+F4 makes on a Linux desktop, and whether it acts. There
// the window manager takes Alt+F4 for its own Close and turns each of the keyboard's
// repeats into a close request to the window in front (Wine hands its WM_DELETE_WINDOW to
// the window as a close system command), so the program sees no repeated key, only one
// request after another: held, the keys would close box after box. What the program can
// see is the keys' state as the system reports it when a request comes (Wine learns it
// from the X server as the window takes the focus), and whether a press of the keys
// reached the window.
//
// A close request that comes while the closing keys are down, with no press of them seen
// by the window since it opened, is the repeat of keys that were already down when it
// opened: it is refused, so a held Alt+F4 answers one box and the next one stays. A
// request with the keys up (the close box, the window menu, another program, or the
// window manager's Close after a fresh press, whose keys it keeps to itself), or after a
// press the window saw (Alt+F4 on Windows), acts as any close does.
#pragma once

namespace toolkit {

class HeldCloseFilter {
 public:
  // A key-down that reached the window: `closingKey` for F4, `repeated` for a repeat of a
  // key that was already down.
  constexpr void keyDown(bool closingKey, bool repeated) {
    if (closingKey && !repeated) pressed_ = true;
  }

  // Whether a close request that comes with the closing keys down (`keysDown`, as the
  // system reports them then) is refused.
  constexpr bool refuses(bool keysDown) const { return keysDown && !pressed_; }

 private:
  bool pressed_ = false;  // a fresh press of the closing key since the window opened
};

}  // namespace toolkit
