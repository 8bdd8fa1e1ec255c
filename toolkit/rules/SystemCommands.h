// What a screen's window takes from the system's commands: those of its window menu, its
// caption, the keys and those any other program may send. A window takes only what its
// frame offers; its controls take none of them.
#pragma once

namespace toolkit {

enum class SystemCommand {
  Move,
  Size,
  Minimize,
  Maximize,
  Restore,
  Close,
  WindowMenu,  // opened by a key or by the mouse
  Other,       // the screen saver, the task list, a hot key, the monitor's power, scrolling...
};

enum class SystemCommandOutcome {
  Taken,           // the system carries it out
  Refused,         // nothing happens
  AsCloseRequest,  // the close rule decides (CloseRequest.h)
};

// The frame a command reaches.
struct SystemCommandFrame {
  bool framed = true;       // a caption bar and a window menu; the black screen has neither
  bool restorable = false;  // minimized or maximized, which no screen is by its own doing
};

// The screens' frames have a caption with the window menu and a close box, and neither a
// sizing border nor a minimize or maximize box: they move, open their menu and ask to
// close. A restore is taken only from a state to restore, since it also shows and activates
// a hidden window. The black screen has no frame: it takes no move and no menu.
constexpr SystemCommandOutcome OutcomeOf(SystemCommand command, const SystemCommandFrame& frame) {
  switch (command) {
    case SystemCommand::Close:
      return SystemCommandOutcome::AsCloseRequest;
    case SystemCommand::Move:
    case SystemCommand::WindowMenu:
      return frame.framed ? SystemCommandOutcome::Taken : SystemCommandOutcome::Refused;
    case SystemCommand::Restore:
      return frame.restorable ? SystemCommandOutcome::Taken : SystemCommandOutcome::Refused;
    case SystemCommand::Size:
    case SystemCommand::Minimize:
    case SystemCommand::Maximize:
    case SystemCommand::Other:
      break;
  }
  return SystemCommandOutcome::Refused;
}

}  // namespace toolkit
