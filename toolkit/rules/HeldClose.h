// A close request that a held Alt+F4 makes on a Linux desktop, and whether it acts. There
// the window manager takes Alt+F4 for its own Close and turns each of the keyboard's
// repeats into a close request to the window in front (Wine hands its WM_DELETE_WINDOW to
// the window as a close system command), so the program sees no F4 at all, only one
// request after another: held, the keys would close box after box. What the program can
// see is Alt, which the window manager leaves to the window in front: its key-downs, and
// whether it is down as the system reports it. Wine's report of F4 itself follows the X
// server only as a window takes the focus, and on a loaded machine too late.
//
// A close request that comes while Alt is down, Alt having been pressed before the window
// opened (a press made before and read after counts so too: a box's loop reads a posted
// close before the keys queued ahead of it) with no fresh press of Alt or F4 since, is the
// repeat of keys that were already down when it opened: it is refused, so a held Alt+F4
// answers one box, and the next box or screen that opens under it stays. A request with Alt
// up (the close box, the window menu, another program), or after Alt+F4 pressed again, acts
// as any close does.
// The input arbiter (InputArbiter.h) keeps one for the window in front and asks it.
#pragma once

#include <cstdint>

namespace toolkit {

class HeldCloseFilter {
 public:
  // For a window that opens, or shows again, at `openedAt` (ms, on the clock of the
  // messages' times) with Alt down or up.
  constexpr HeldCloseFilter(bool altDownAtOpening = false, std::uint32_t openedAt = 0)
      : heldSinceOpening_(altDownAtOpening), openedAt_(openedAt) {}

  // A key-down that reached the window, made at `at`: `closingKey` for Alt or F4,
  // `repeated` for a repeat of a key that was already down.
  constexpr void keyDown(bool closingKey, bool repeated, std::uint32_t at) {
    if (closingKey && !repeated) heldSinceOpening_ = static_cast<std::int32_t>(at - openedAt_) < 0;
  }

  // Whether a close request that comes with Alt down or up (`altDown`, as the system reports
  // it then) is refused.
  constexpr bool refuses(bool altDown) const { return altDown && heldSinceOpening_; }

 private:
  bool heldSinceOpening_;   // Alt pressed before the window opened, pressed no more since
  std::uint32_t openedAt_;  // when the window opened
};

}  // namespace toolkit
