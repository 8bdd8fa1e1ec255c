#include "screens/Form3.h"

#include "core/ScreenRegistry.h"
#include "screens/Form4.h"

namespace screens {

namespace {

// clang-format off
constexpr toolkit::WindowLayout  kForm3    = {.name = "Form3", .title = u"ぽにゃら！", .clientWidth = 3780, .clientHeight = 1350};
constexpr toolkit::PictureLayout kImage1   = {.artwork = toolkit::Artwork::QuestionBubble, .left = 0, .top = 0, .width = 765, .height = 660};
constexpr toolkit::LabelLayout   kLabel1   = {.text = u"今日で１００日連続真夏日だってね", .left = 840, .top = 360, .width = 2625, .height = 180, .autoSize = true, .tabIndex = 0};
// Spans 1080 to 2655 across, while Form4's second button starts at 2400: the second click of a
// double click near this button's right end can land on that one.
constexpr toolkit::ButtonLayout  kCommand1 = {.caption = u"そうですねっ！（Y）", .left = 1080, .top = 840, .width = 1575, .height = 375, .tabIndex = 1};
constexpr toolkit::TimerLayout   kTimer1   = {.intervalMs = 1};
// clang-format on

}  // namespace

Form3::Form3(core::ScreenRegistry& screens)
    : Screen(screens, kForm3),
      Image1(*this, kImage1),
      Label1(*this, kLabel1),
      Command1(*this, kCommand1, [this] { Command1Click(); }),
      Timer1(*this, kTimer1, [this] { Timer1Tick(); }) {}

void Form3::Timer1Tick() { RefreshTitle(core::StandardTitles); }

void Form3::Command1Click() { registry.Change<Form4>(*this); }

}  // namespace screens
