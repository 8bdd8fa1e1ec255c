// What a request to close a screen's window does, whatever the platform. The screen
// decides only what reaches it (core/Screen.h): the toolkit first refuses a close its
// window cannot take, as Windows refuses one to a window a box has disabled.
#pragma once

namespace toolkit {

// Where a close request comes from.
enum class CloseRequest {
  Window,      // the close box, Alt+F4, the window menu, "End task", or another program
  SessionEnd,  // the user logs off, or the system shuts down
};

enum class CloseOutcome {
  Refused,      // nothing happens
  ToScreen,     // the screen's own close handling decides
  EndsProgram,  // the program ends at once, with exit code 0
};

// The state of the window a request reaches, and of the program's boxes.
struct CloseTarget {
  bool framed = true;    // has a title bar and close box; the black screen has none
  bool visible = false;  // hidden screens stay loaded, with no frame anyone can see
  bool boxOpen = false;  // a message box is open: its owner and every screen wait for it
};

// A close reaches the screen only on a framed, visible window while no box is open, so a
// box is always answered before its screen goes, and the show's ending, from the warning
// through the closing boxes, always plays out. The end of the session ends the program
// on any screen at any moment.
constexpr CloseOutcome OutcomeOf(CloseRequest request, const CloseTarget& target) {
  if (request == CloseRequest::SessionEnd) return CloseOutcome::EndsProgram;
  if (!target.framed || !target.visible || target.boxOpen) return CloseOutcome::Refused;
  return CloseOutcome::ToScreen;
}

}  // namespace toolkit
