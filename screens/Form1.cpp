#include "screens/Form1.h"

#include "core/ScreenRegistry.h"
#include "screens/Form2.h"

namespace screens {

namespace {

// clang-format off
constexpr toolkit::WindowLayout  kForm1    = {.name = "Form1", .title = u"ぽにゃら？！（月）", .clientWidth = 2970, .clientHeight = 1335};
constexpr toolkit::PictureLayout kImage1   = {.artwork = toolkit::Artwork::InfoBubble, .left = 0, .top = 0, .width = 675, .height = 690};
constexpr toolkit::LabelLayout   kLabel1   = {.text = u"こんにちわっ ！", .left = 840, .top = 360, .width = 1215, .height = 180, .autoSize = true, .tabIndex = 1};
constexpr toolkit::ButtonLayout  kCommand1 = {.caption = u"こんにちはー！", .left = 720, .top = 840, .width = 1575, .height = 375, .tabIndex = 0};
constexpr toolkit::TimerLayout   kTimer1   = {.intervalMs = 1};
// clang-format on

}  // namespace

// The controls are built in the order the header declares them, and child ids follow that order:
// Image1, Label1, then Command1. Reordering the members would change the ids.
Form1::Form1(core::ScreenRegistry& screens)
    : Screen(screens, kForm1),
      Image1(*this, kImage1),
      Label1(*this, kLabel1),
      Command1(*this, kCommand1, [this] { Command1Click(); }),
      Timer1(*this, kTimer1, [this] { Timer1Tick(); }) {}

// Before any window shows.
void Form1::FormLoad() {
  for (const core::Box& box : OpeningBoxes) ShowBox(box);
}

void Form1::Timer1Tick() { RefreshTitle(core::StandardTitles); }

void Form1::Command1Click() { registry.Change<Form2>(*this); }

}  // namespace screens
