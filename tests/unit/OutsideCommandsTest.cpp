// What a screen's window takes from the system's commands and from messages telling of a
// DPI change, any program being free to send both.
#include <gtest/gtest.h>

#include "toolkit/rules/DpiChange.h"
#include "toolkit/rules/SystemCommands.h"

namespace {

using toolkit::DpiChangeAction;
using toolkit::SystemCommand;
using toolkit::SystemCommandOutcome;

// AsCloseRequest is an outcome of its own, apart from Taken and Refused: in the table below a
// close command is neither carried out as it stands nor turned away, whatever the state of the
// screen.
constexpr SystemCommandOutcome kTaken = SystemCommandOutcome::Taken;
constexpr SystemCommandOutcome kRefused = SystemCommandOutcome::Refused;
constexpr SystemCommandOutcome kClose = SystemCommandOutcome::AsCloseRequest;

// Each row asks one command of three window states. The frame decides Move and WindowMenu, the
// restorable flag decides Restore alone, and the remaining commands get the same outcome in all
// three columns.
TEST(SystemCommands, AScreenTakesOnlyWhatItsFrameOffers) {
  const struct {
    SystemCommand command;
    const char* what;
    // a framed screen, the black screen, a framed screen left minimized or maximized
    SystemCommandOutcome framed, black, restorable;
  } cases[] = {
      {SystemCommand::Move, "move", kTaken, kRefused, kTaken},
      {SystemCommand::WindowMenu, "window menu", kTaken, kRefused, kTaken},
      {SystemCommand::Close, "close", kClose, kClose, kClose},
      {SystemCommand::Restore, "restore", kRefused, kRefused, kTaken},
      {SystemCommand::Size, "size", kRefused, kRefused, kRefused},
      {SystemCommand::Minimize, "minimize", kRefused, kRefused, kRefused},
      {SystemCommand::Maximize, "maximize", kRefused, kRefused, kRefused},
      {SystemCommand::Other, "screen saver, task list, hot key", kRefused, kRefused, kRefused},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toolkit::OutcomeOf(c.command, {.framed = true, .restorable = false}), c.framed)
        << c.what << " on a framed screen";
    EXPECT_EQ(toolkit::OutcomeOf(c.command, {.framed = false, .restorable = false}), c.black)
        << c.what << " on the black screen";
    EXPECT_EQ(toolkit::OutcomeOf(c.command, {.framed = true, .restorable = true}), c.restorable)
        << c.what << " on a screen left minimized or maximized";
  }
}

}  // namespace
