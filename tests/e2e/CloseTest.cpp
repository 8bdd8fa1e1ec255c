// Closing any show-day screen through its frame (its close command, Alt+F4) ends the
// program at once.
#include "Session.h"

namespace e2e {
namespace {

enum class CloseBy { CloseCommand, AltF4 };

struct CloseCase {
  Form form;
  CloseBy by;
};

class CloseThroughFrame : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseThroughFrame, EndsTheProgramWithNoWindowLeft) {
  const CloseCase c = GetParam();
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND screen = show.ReachScreen(c.form);
  ASSERT_NE(screen, nullptr);
  if (c.by == CloseBy::CloseCommand) {
    driver::RequestClose(screen);
  } else {
    ASSERT_TRUE(driver::BringToFront(screen));
    driver::PressKeys({VK_MENU, VK_F4});
  }
  show.ExpectEnd(2s);
}

INSTANTIATE_TEST_SUITE_P(Close, CloseThroughFrame,
                         testing::Values(CloseCase{Form::Form1, CloseBy::CloseCommand},
                                         CloseCase{Form::Form2, CloseBy::CloseCommand},
                                         CloseCase{Form::Form3, CloseBy::CloseCommand},
                                         CloseCase{Form::Form4, CloseBy::CloseCommand},
                                         CloseCase{Form::Form1, CloseBy::AltF4},
                                         CloseCase{Form::Form4, CloseBy::AltF4}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                           return std::string(TextOf(info.param.form).name) +
                                  (info.param.by == CloseBy::AltF4 ? "AltF4" : "CloseCommand");
                         });

}  // namespace
}  // namespace e2e
