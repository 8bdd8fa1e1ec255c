// The show: its day, its screens and the screen it starts on, over whatever toolkit the
// platform's entry hands it. The one place that knows both the show and a platform is
// this folder: the entries beside it make the platform's toolkit and run the show on it.
#pragma once

#include "core/Module1.h"
#include "core/ScreenRegistry.h"
#include "toolkit/Toolkit.h"

namespace app {

class Show {
 public:
  explicit Show(toolkit::Toolkit& toolkit) : screens_(toolkit, module1_) {}

  // Loads the greeting screen, whose load handler plays the opening boxes before any
  // window shows, then shows it.
  void Start();

 private:
  core::Module1 module1_;
  core::ScreenRegistry screens_;
};

// Starts the show and runs the event loop until program end. Returns the process exit
// code if the event loop ever returns.
int RunShow(toolkit::Toolkit& toolkit);

}  // namespace app
