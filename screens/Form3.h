// The second small-talk screen: the host counts the hot days.
#pragma once

#include "core/Screen.h"

namespace screens {

class Form3 final : public core::Screen {
 public:
  explicit Form3(core::ScreenRegistry& screens);

 private:
  void Timer1Tick();
  void Command1Click();

  core::Picture Image1;
  core::Label Label1;
  core::Button Command1;
  core::Timer Timer1;
};

}  // namespace screens
