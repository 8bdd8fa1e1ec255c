#include "screens/Form3.h"

#include "core/ScreenRegistry.h"
#include "screens/Form4.h"

namespace screens {

namespace {

// clang-format off
constexpr core::ControlSpec kControls[] = {
    toolkit::PictureSpec{.picture = toolkit::Picture::QuestionBubble, .left = 0, .top = 0, .width = 765, .height = 660},
    toolkit::LabelSpec{.text = u"今日で１００日連続真夏日だってね", .left = 840, .top = 360, .width = 2625, .height = 180, .autoSize = true, .tabIndex = 0},
    toolkit::ButtonSpec{.caption = u"そうですねっ！（Y）", .left = 1080, .top = 840, .width = 1575, .height = 375, .tabIndex = 1},
};
// clang-format on

}  // namespace

const core::Layout Form3::kLayout = {
    .window = {.name = "Form3", .title = u"ぽにゃら！", .clientWidth = 3780, .clientHeight = 1350},
    .controls = kControls,
    .timerIntervalMs = 1,
};

void Form3::onTick() { RefreshTitle(core::StandardTitles); }

void Form3::onClick(toolkit::ControlId control) {
  if (control == Command1) Command1Click();
}

void Form3::Command1Click() {
  registry.Show<Form4>();
  Hide();
}

}  // namespace screens
