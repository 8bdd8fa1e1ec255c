#include "screens/Form4.h"

#include "core/ScreenRegistry.h"
#include "screens/Form1.h"
#include "screens/Form5.h"

namespace screens {

namespace {

// clang-format off
constexpr core::ControlSpec kControls[] = {
    toolkit::PictureSpec{.picture = toolkit::Picture::QuestionBubble, .left = 0, .top = 0, .width = 765, .height = 660},
    toolkit::LabelSpec{.text = kTomorrowText, .left = 840, .top = 360, .width = 3060, .height = 180, .autoSize = true, .tabIndex = 0},
    toolkit::ButtonSpec{.caption = u"ぽにゃらー！（Y）", .left = 600, .top = 840, .width = 1455, .height = 375, .tabIndex = 1},
    toolkit::ButtonSpec{.caption = u"ぺけにゃらー！（N）", .left = 2400, .top = 840, .width = 1455, .height = 375, .tabIndex = 2},
};
// clang-format on

}  // namespace

const core::Layout Form4::kLayout = {
    .window = {.name = "Form4", .title = u"Form4", .clientWidth = 4335, .clientHeight = 1350},
    .controls = kControls,
    .timerIntervalMs = 1,
};

void Form4::onTick() {
  RefreshTitle(core::QuestionTitles);
  if (module1.DayIndex == core::kFriday) SetLabel(Label1, kNextWeekText);
}

void Form4::onClick(toolkit::ControlId control) {
  if (control == Command1) Command1Click();
  if (control == Command2) Command2Click();
}

// Yes: the next show day.
void Form4::Command1Click() {
  module1.AdvanceDayIndex();
  Hide();
  PlayOpeningSequence(registry.Toolkit());
  registry.Show<Form1>();
}

// No: the warning, then the black screen.
void Form4::Command2Click() {
  ShowBox(WarningBox);
  registry.Show<Form5>();
  Hide();
}

}  // namespace screens
