// What the program does with each press, click, key and close request that reaches one of
// its windows, on every platform and in one order. Each platform turns what it receives into
// the records below at one place (its message pump, and on Win32 the filter of a box's own
// loop) and does what the verdict says; it decides nothing itself.
//
// A press, in this order:
//   1. on a screen that is not shown: nowhere;
//   2. on a screen while a box is open: nowhere, as a box is modal;
//   3. on a screen, made before its latest show (PressFilter.h): nowhere, and it starts no
//      double click either, as it was meant for what was there then;
//   4. the second click of a double click whose first changed the screen (DoubleClick.h):
//      nowhere, on a screen or a box;
//   5. else to the window it landed on.
// A button's click runs its handler unless a box is open or its screen is not shown; a click
// made by a press makes that press the one whose second click is dropped.
// A key goes to the open box, else to the screen in front (Keys.h): a held key's repeat
// reaches no box, not even one that opened while it was held; on a screen the focus keys
// move the focus among its buttons and Space and Enter press the focused one, once.
// A close request reaches its screen as CloseRequest.h has it, the boxes counted here; one
// posted to a window of the program (a window manager's Close) that is a held Alt+F4's
// repeat goes nowhere (HeldClose.h): the open box's, else the screen's shown last, each
// weighed from its opening with the closing keys that reached it since.
// What the user did quickens the timers' pace as Activity.h has it, a box's answer included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "toolkit/rules/Activity.h"
#include "toolkit/rules/CloseRequest.h"
#include "toolkit/rules/DoubleClick.h"
#include "toolkit/rules/HeldClose.h"
#include "toolkit/rules/Keys.h"

namespace toolkit {

// Where a press or a click lands: a screen's window (its frame, its buttons or its close box),
// as it stands now, or a message box of the program.
struct Landing {
  bool box = false;
  bool shown = false;                    // a screen: visible now
  std::optional<std::uint32_t> shownAt;  // a screen: its latest show, as presses count time
};

constexpr Landing OnBox() { return {true, true, std::nullopt}; }
constexpr Landing OnScreen(bool shown, std::optional<std::uint32_t> shownAt) {
  return {false, shown, shownAt};
}

// A key going down, or the character it makes.
struct KeyStroke {
  Key key = Key::Other;
  bool shift = false;
  bool repeated = false;  // its auto-repeat: the key was already down
  KeyOwner owner = KeyOwner::Program;
  bool character = false;  // the character a key-down makes, where the platform has one
  bool closing = false;    // Alt or F4, which a window manager's Close is made of
  std::uint32_t at = 0;    // when it was made, on the clock of the presses
};

// A window opening, or shown again: whether Alt is down then, and when, on the clock of the
// presses.
struct Opening {
  bool altDown = false;
  std::uint32_t at = 0;
};

// Where the focus stands among a screen's buttons, by position in tab order; `at` is `count`
// while it is on none of them.
struct FocusAt {
  std::uint16_t at = 0, count = 0;
};

// What a button's click came from.
enum class ClickBy {
  Button,  // the button itself: a press released on it, Space, or a program that sent it
  Key,     // Enter, which the focused button answers
};

enum class Route : std::uint8_t {
  Drop,          // goes nowhere
  ToBox,         // the open box's own handling takes it
  AnswerBox,     // answers the open box
  ToScreen,      // the screen's window takes it as its platform does
  ToControl,     // the button's click handler runs
  MoveFocus,     // the focus goes to the button at `focus`
  PressFocused,  // the focused button is pressed
};

// Small enough to come back in a register.
struct Verdict {
  Route route = Route::Drop;
  bool quickensPace = false;  // the timers beat quickly for a while (Pacing.h)
  std::uint16_t focus = 0;    // MoveFocus: the button's position in tab order
};

class InputArbiter {
 public:
  // The double-click time and rectangle the user has set; the platform gives them again
  // before each press where they may change.
  void setSpan(const DoubleClickSpan& span) { presses_.setSpan(span); }

  Verdict press(const Press& press, const Landing& landing);
  // The main button went up: a click after this is not the last press's own.
  void release() { presses_.released(); }
  Verdict click(ClickBy by, const Landing& landing);
  // `screen`: the focus on the screen in front, none while no screen is shown.
  Verdict key(const KeyStroke& stroke, std::optional<FocusAt> screen);

  void boxOpened(Opening opening = {});
  // The innermost box is answered and gone, whatever answered it.
  Verdict boxAnswered();
  bool boxOpen() const { return openBoxes_ > 0; }

  CloseOutcome closeRequest(CloseRequest request, bool framed, bool visible) const {
    return OutcomeOf(request, {framed, visible, boxOpen()});
  }
  // A screen shown, now the one in front.
  void screenShown(Opening opening) { held_[0] = HeldCloseFilter(opening.altDown, opening.at); }
  // A close request posted to one of the program's windows while Alt is down or up: dropped
  // as a held Alt+F4's repeat, else to the open box or the screen.
  Verdict closePosted(bool altDown) const;

  // Anything else a window of the program received.
  static Verdict Seen(Activity activity) { return {Route::ToScreen, QuickensPace(activity)}; }

 private:
  // Where the held-close record of the window in front is in `held_`: the innermost box's,
  // else the screen's.
  int inFront() const { return openBoxes_ < kBoxRecords ? openBoxes_ : kBoxRecords; }

  SecondClickFilter presses_;
  int openBoxes_ = 0;
  // The screen's, then each open box's; boxes nest when a tick opens one inside another, and
  // those deeper than this share the last record.
  static constexpr int kBoxRecords = 4;
  HeldCloseFilter held_[kBoxRecords + 1];
};

}  // namespace toolkit
