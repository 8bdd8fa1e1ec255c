// The program: its day, its screens, and the entry that starts the show.
#pragma once

#include "core/Module1.h"
#include "core/ScreenRegistry.h"
#include "toolkit/Toolkit.h"

namespace core {

class Program {
 public:
  explicit Program(toolkit::Toolkit& toolkit) : screens_(toolkit, module1_) {}

  // Loads the greeting screen, whose load handler plays the opening boxes before any
  // window shows, then shows it.
  void Start();

  ScreenRegistry& Screens() { return screens_; }

 private:
  Module1 module1_;
  ScreenRegistry screens_;
};

// The program's entry: starts the show and runs the event loop until program end.
// Returns the process exit code if the event loop ever returns.
int RunProgram(toolkit::Toolkit& toolkit);

}  // namespace core
