#include "screens/Form5.h"

namespace screens {

namespace {

// Its client size plays no part: the window covers the whole monitor.
// clang-format off
constexpr toolkit::WindowLayout kForm5  = {.name = "Form5", .title = u"Form5", .border = toolkit::Border::None, .clientWidth = 17190, .clientHeight = 12585,
                                           .programIcon = false, .maximized = true, .taskbarEntry = false, .blackBackground = true};
constexpr toolkit::TimerLayout  kTimer1 = {.intervalMs = 3500};
// clang-format on

}  // namespace

Form5::Form5(core::ScreenRegistry& screens)
    : Screen(screens, kForm5), Timer1(*this, kTimer1, [this] { Timer1Tick(); }) {}

void Form5::Timer1Tick() {
  // The timer keeps running while the closing boxes are open: the pair opens once.
  if (closing_) return;
  closing_ = true;
  EndWith({.between = ClosingBoxes});
}

}  // namespace screens
