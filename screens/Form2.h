// The first small-talk screen: the host remarks on the heat.
#pragma once

#include "core/Screen.h"

namespace screens {

class Form2 final : public core::Screen {
 public:
  explicit Form2(core::ScreenRegistry& screens);

 private:
  void Timer1Tick();
  void Command1Click();

  core::Picture Image1;
  core::Label Label1;
  core::Button Command1;
  core::Timer Timer1;
};

}  // namespace screens
