#include "screens/Form2.h"

#include "core/ScreenRegistry.h"
#include "screens/Form3.h"

namespace screens {

namespace {

// clang-format off
constexpr toolkit::WindowLayout  kForm2    = {.name = "Form2", .title = u"ぽにゃら！", .clientWidth = 3030, .clientHeight = 1380};
constexpr toolkit::PictureLayout kImage1   = {.artwork = toolkit::Artwork::QuestionBubble, .left = 0, .top = 0, .width = 765, .height = 660};
constexpr toolkit::LabelLayout   kLabel1   = {.text = u"いや～、今日も暑いねぇ", .left = 840, .top = 360, .width = 1815, .height = 180, .autoSize = true, .tabIndex = 1};
// Has the place and size of Form1's button, 720 to 2295 across, so the second click of a double
// click there can land on this one.
constexpr toolkit::ButtonLayout  kCommand1 = {.caption = u"そうですねっ！(Y)", .left = 720, .top = 840, .width = 1575, .height = 375, .tabIndex = 0};
constexpr toolkit::TimerLayout   kTimer1   = {.intervalMs = 1};
// clang-format on

}  // namespace

Form2::Form2(core::ScreenRegistry& screens)
    : Screen(screens, kForm2),
      Image1(*this, kImage1),
      Label1(*this, kLabel1),
      Command1(*this, kCommand1, [this] { Command1Click(); }),
      Timer1(*this, kTimer1, [this] { Timer1Tick(); }) {}

void Form2::Timer1Tick() { RefreshTitle(core::StandardTitles); }

void Form2::Command1Click() { registry.Change<Form3>(*this); }

}  // namespace screens
