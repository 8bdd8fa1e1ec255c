#include "app/Show.h"

#include "screens/Form1.h"

namespace app {

// The show starts on the greeting screen; every other screen is reached from there.
void Show::Start() { screens_.Show<screens::Form1>(); }

int RunShow(toolkit::Toolkit& toolkit) {
  Show show(toolkit);
  show.Start();
  toolkit.run();
  return 0;
}

}  // namespace app
