// The first small-talk screen: the host remarks on the heat.
#pragma once

#include "core/Screen.h"

namespace screens {

class Form2 final : public core::Screen {
 public:
  static constexpr std::size_t kSlot = 1;
  enum Control : toolkit::ControlId { Image1, Label1, Command1 };
  static const core::Layout kLayout;

  explicit Form2(core::ScreenRegistry& screens) : Screen(screens) {}

 private:
  void onTick() override;
  void onClick(toolkit::ControlId control) override;
  void Command1Click();
};

}  // namespace screens
