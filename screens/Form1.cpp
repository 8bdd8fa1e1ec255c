#include "screens/Form1.h"

#include "core/ScreenRegistry.h"
#include "screens/Form2.h"

namespace screens {

namespace {

// clang-format off
constexpr core::ControlSpec kControls[] = {
    toolkit::PictureSpec{.picture = toolkit::Picture::InfoBubble, .left = 0, .top = 0, .width = 675, .height = 690},
    toolkit::LabelSpec{.text = u"こんにちわっ ！", .left = 840, .top = 360, .width = 1215, .height = 180, .autoSize = true, .tabIndex = 1},
    toolkit::ButtonSpec{.caption = u"こんにちはー！", .left = 720, .top = 840, .width = 1575, .height = 375, .tabIndex = 0},
};
// clang-format on

}  // namespace

const core::Layout Form1::kLayout = {
    .window = {.name = "Form1",
               .title = u"ぽにゃら？！（月）",
               .clientWidth = 2970,
               .clientHeight = 1335},
    .controls = kControls,
    .timerIntervalMs = 1,
};

void PlayOpeningSequence(toolkit::Toolkit& toolkit) {
  for (const core::Box& box : OpeningBoxes) toolkit.messageBox(box.text, box.title, box.style);
}

void Form1::onLoad() { PlayOpeningSequence(registry.Toolkit()); }

void Form1::onTick() { RefreshTitle(core::StandardTitles); }

void Form1::onClick(toolkit::ControlId control) {
  if (control == Command1) Command1Click();
}

void Form1::Command1Click() {
  registry.Show<Form2>();
  Hide();
}

}  // namespace screens
