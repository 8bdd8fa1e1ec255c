#include "screens/Form2.h"

#include "core/ScreenRegistry.h"
#include "screens/Form3.h"

namespace screens {

namespace {

// clang-format off
constexpr core::ControlSpec kControls[] = {
    toolkit::PictureSpec{.picture = toolkit::Picture::QuestionBubble, .left = 0, .top = 0, .width = 765, .height = 660},
    toolkit::LabelSpec{.text = u"いや～、今日も暑いねぇ", .left = 840, .top = 360, .width = 1815, .height = 180, .autoSize = true, .tabIndex = 1},
    toolkit::ButtonSpec{.caption = u"そうですねっ！(Y)", .left = 720, .top = 840, .width = 1575, .height = 375, .tabIndex = 0},
};
// clang-format on

}  // namespace

const core::Layout Form2::kLayout = {
    .window = {.name = "Form2", .title = u"ぽにゃら！", .clientWidth = 3030, .clientHeight = 1380},
    .controls = kControls,
    .timerIntervalMs = 1,
};

void Form2::onTick() { RefreshTitle(core::StandardTitles); }

void Form2::onClick(toolkit::ControlId control) {
  if (control == Command1) Command1Click();
}

void Form2::Command1Click() {
  registry.Show<Form3>();
  Hide();
}

}  // namespace screens
