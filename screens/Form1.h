// The greeting screen, and the opening sequence that starts every show day.
#pragma once

#include <array>

#include "core/Screen.h"

namespace screens {

// The time signal of four beep boxes, then the theme box: each must be dismissed before
// the next opens.
inline constexpr std::array<core::Box, 5> OpeningBoxes = {{
    {u"　　　　 ぴ", u"時報", toolkit::BoxKind::Plain},
    {u"　　　　 ぴ", u"時報", toolkit::BoxKind::Plain},
    {u"　　　　 ぴ", u"時報", toolkit::BoxKind::Plain},
    {u"　　ぴ～～ん！", u"時報", toolkit::BoxKind::Plain},
    {u"たったたたららん♪\r\n（いつものテーマ）", u"今日も始まりました！",
     toolkit::BoxKind::Information},
}};

class Form1 final : public core::Screen {
 public:
  explicit Form1(core::ScreenRegistry& screens);

 private:
  void FormLoad() override;
  void Timer1Tick();
  void Command1Click();

  core::Picture Image1;
  core::Label Label1;
  core::Button Command1;
  core::Timer Timer1;
};

}  // namespace screens
