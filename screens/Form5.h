// The fake-format screen: black across the whole monitor for three and a half seconds,
// then the apology, the credits and the end of the program. Nothing is done to any disk.
#pragma once

#include <array>

#include "core/Screen.h"

namespace screens {

inline constexpr std::array<core::Box, 2> ClosingBoxes = {{
    {u"ってゆうのはウソ！\r\n\r\nノリ良く行きましょう！（謎）", u"ゴメンネ！(^^;",
     toolkit::BoxKind::Information},
    {u"制作・著作\r\n\r\nＱＵＩＭＢＡＬＴ（仮）", u"おしまい", toolkit::BoxKind::Information},
}};

class Form5 final : public core::Screen {
 public:
  explicit Form5(core::ScreenRegistry& screens);

 private:
  void Timer1Tick();

  core::Timer Timer1;
  bool closing_ = false;
};

}  // namespace screens
