// Runs the whole program against the scripted toolkit and plays the user.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Show.h"
#include "tests/support/ScriptedToolkit.h"

namespace testing_support {

// Positions of the controls in their screens, in layout order.
inline constexpr int kCommand1 = 2;  // the forward button, and yes on Form4
inline constexpr int kCommand2 = 3;  // no on Form4
inline constexpr int kLabel1 = 1;

class ShowTest : public ::testing::Test {
 protected:
  void startShow() {
    program.emplace(tk);
    tk.start([this] { program->Start(); });
  }

  // From Form1 through the small talk to the question screen.
  void walkToQuestion() {
    tk.click("Form1", kCommand1);
    tk.click("Form2", kCommand1);
    tk.click("Form3", kCommand1);
  }

  // One whole show day answered with yes.
  void playDayAnsweringYes() {
    walkToQuestion();
    tk.click("Form4", kCommand1);
  }

  std::u16string title(const std::string& window) const { return tk.window(window).title; }
  std::u16string label(const std::string& window) const {
    return tk.window(window).texts.at(kLabel1);
  }

  ScriptedToolkit tk;
  std::optional<app::Show> program;
};

}  // namespace testing_support
