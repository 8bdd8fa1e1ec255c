// The question screen: will the user watch again tomorrow? Yes starts the next show
// day, no springs the prank ending.
#pragma once

#include <string_view>

#include "core/Screen.h"

namespace screens {

inline constexpr std::u16string_view kTomorrowText = u"それじゃあ、明日もまた見てくれるかな？";
inline constexpr std::u16string_view kNextWeekText = u"それじゃあ、来週もまた見てくれるかな？";
inline constexpr core::Box WarningBox = {u"ハードディスクを初期化します", u"警告",
                                         toolkit::BoxStyle::Stop};

class Form4 final : public core::Screen {
 public:
  static constexpr std::size_t kSlot = 3;
  enum Control : toolkit::ControlId { Image1, Label1, Command1, Command2 };
  static const core::Layout kLayout;

  explicit Form4(core::ScreenRegistry& screens) : Screen(screens) {}

 private:
  void onTick() override;
  void onClick(toolkit::ControlId control) override;
  void Command1Click();
  void Command2Click();
};

}  // namespace screens
