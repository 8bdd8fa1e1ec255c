#include "screens/Form5.h"

namespace screens {

const core::Layout Form5::kLayout = {
    .window = {.name = "Form5",
               .title = u"Form5",
               .border = toolkit::Border::None,
               .clientWidth = 17190,
               .clientHeight = 12585,
               .programIcon = false,
               .maximized = true,
               .taskbarEntry = false,
               .blackBackground = true},
    .controls = {},
    .timerIntervalMs = 3500,
};

void Form5::onTick() {
  // The timer keeps running while the closing boxes are open: the pair opens once.
  if (closing_) return;
  closing_ = true;
  Hide();
  for (const core::Box& box : ClosingBoxes) ShowBox(box);
  EndProgram();
}

}  // namespace screens
