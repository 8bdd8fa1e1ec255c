// The program's entry: create the screens, load and show the greeting screen, run.
#pragma once

#include "toolkit/Toolkit.h"

namespace core {

// Returns the process exit code if the event loop ever returns.
int RunProgram(toolkit::Toolkit& toolkit);

}  // namespace core
