#include "screens/Form4.h"

#include "core/ScreenRegistry.h"
#include "screens/Form1.h"
#include "screens/Form5.h"

namespace screens {

namespace {

// clang-format off
constexpr toolkit::WindowLayout  kForm4    = {.name = "Form4", .title = u"Form4", .clientWidth = 4335, .clientHeight = 1350};
constexpr toolkit::PictureLayout kImage1   = {.artwork = toolkit::Artwork::QuestionBubble, .left = 0, .top = 0, .width = 765, .height = 660};
constexpr toolkit::LabelLayout   kLabel1   = {.text = kTomorrowText, .left = 840, .top = 360, .width = 3060, .height = 180, .autoSize = true, .tabIndex = 0};
// Has the focus when the screen opens: the label's tab index 0 comes first, but the label takes no
// focus.
constexpr toolkit::ButtonLayout  kCommand1 = {.caption = u"ぽにゃらー！（Y）", .left = 600, .top = 840, .width = 1455, .height = 375, .tabIndex = 1};
constexpr toolkit::ButtonLayout  kCommand2 = {.caption = u"ぺけにゃらー！（N）", .left = 2400, .top = 840, .width = 1455, .height = 375, .tabIndex = 2};
constexpr toolkit::TimerLayout   kTimer1   = {.intervalMs = 1};
// clang-format on

}  // namespace

Form4::Form4(core::ScreenRegistry& screens)
    : Screen(screens, kForm4),
      Image1(*this, kImage1),
      Label1(*this, kLabel1),
      Command1(*this, kCommand1, [this] { Command1Click(); }),
      Command2(*this, kCommand2, [this] { Command2Click(); }),
      Timer1(*this, kTimer1, [this] { Timer1Tick(); }) {}

void Form4::Timer1Tick() {
  RefreshTitle(core::QuestionTitles);
  if (module1.DayIndex == core::kFriday) Label1.SetText(kNextWeekText);
}

// Yes: the next show day.
void Form4::Command1Click() {
  module1.AdvanceDayIndex();
  registry.Change<Form1>(*this, {.between = OpeningBoxes});
}

// No: the warning, then the black screen.
void Form4::Command2Click() { registry.Change<Form5>(*this, {.over = {&WarningBox, 1}}); }

}  // namespace screens
