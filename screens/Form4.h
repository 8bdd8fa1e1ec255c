// The question screen: will the user watch again tomorrow? Yes starts the next show
// day, no springs the prank ending.
#pragma once

#include <string_view>

#include "core/Screen.h"

namespace screens {

inline constexpr std::u16string_view kTomorrowText = u"それじゃあ、明日もまた見てくれるかな？";
inline constexpr std::u16string_view kNextWeekText = u"それじゃあ、来週もまた見てくれるかな？";
inline constexpr core::Box WarningBox = {u"ハードディスクを初期化します", u"警告",
                                         toolkit::BoxKind::Stop};

class Form4 final : public core::Screen {
 public:
  explicit Form4(core::ScreenRegistry& screens);

 private:
  void Timer1Tick();
  void Command1Click();
  void Command2Click();

  core::Picture Image1;
  core::Label Label1;
  core::Button Command1;
  core::Button Command2;
  core::Timer Timer1;
};

}  // namespace screens
