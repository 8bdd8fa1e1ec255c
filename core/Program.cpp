#include "core/Program.h"

#include "core/Module1.h"
#include "core/ScreenRegistry.h"
#include "screens/Form1.h"

namespace core {

int RunProgram(toolkit::Toolkit& toolkit) {
  Module1 module1;
  ScreenRegistry screens(toolkit, module1);
  // Loading the greeting screen plays the opening boxes before any window shows.
  screens.Show<screens::Form1>();
  toolkit.run();
  return 0;
}

}  // namespace core
