/*
 * Shows the first screen, then hands control to the toolkit's event loop.
 */
#include "core/Program.h"

#include "screens/Form1.h"

namespace core {

void Program::Start() { screens_.Show<screens::Form1>(); }

int RunProgram(toolkit::Toolkit& toolkit) {
  Program program(toolkit);
  program.Start();
  toolkit.run();
  return 0;
}

}  // namespace core
