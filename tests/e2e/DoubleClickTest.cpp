// A double click on a forward button moves the show one screen on, not two: a fast one,
// and a person's at the pace people double-click, whose second click lands on the next
// screen, perhaps on its button, and presses nothing there.
#include "Session.h"

namespace e2e {
namespace {

struct DoubleClickCase {
  Form form;
  int betweenMs;  // from the first click's release to the second press
  double across;  // where along the button, from its left end (0) to its right end (1)
};

class PersonsDoubleClick : public testing::TestWithParam<DoubleClickCase> {};

TEST_P(PersonsDoubleClick, OnAForwardButtonMovesTheShowOneScreenOn) {
  const DoubleClickCase c = GetParam();
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND screen = show.ReachScreen(c.form);
  ASSERT_NE(screen, nullptr);
  const driver::Rect button = driver::WindowRect(driver::Child(screen, driver::kCommand1));
  const POINT at{button.left + static_cast<LONG>((button.width() - 1) * c.across),
                 (button.top + button.bottom) / 2};
  const DWORD pressToPress = driver::ClickTwice(at, driver::Millis(c.betweenMs));
  ASSERT_LT(pressToPress, GetDoubleClickTime())
      << "the driver made no double click: " << pressToPress << " ms between the presses";

  const Form next = static_cast<Form>(static_cast<int>(c.form) + 1);
  HWND shown = show.ExpectScreen(next, 0);
  ASSERT_NE(shown, nullptr) << "the double click did not leave " << TextOf(next).name << " up";
  ASSERT_TRUE(show.program().Settled());
  EXPECT_TRUE(driver::IsShown(shown) && show.program().Boxes().empty())
      << "the second click pressed something on " << TextOf(next).name;
  // A click after the double-click time presses again.
  if (next == Form::Form4) {
    ASSERT_NO_FATAL_FAILURE(show.Forward(next));
    ASSERT_NO_FATAL_FAILURE(show.PassOpening(false));
    EXPECT_NE(show.ExpectScreen(Form::Form1, 1), nullptr);
  } else {
    ASSERT_NO_FATAL_FAILURE(show.Forward(next));
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

// Form3's button ends over Form4's no: its right end is where a double click would answer.
INSTANTIATE_TEST_SUITE_P(DoubleClick, PersonsDoubleClick,
                         testing::Values(DoubleClickCase{Form::Form1, 150, 0.5},
                                         DoubleClickCase{Form::Form1, 400, 0.5},
                                         DoubleClickCase{Form::Form2, 150, 0.5},
                                         DoubleClickCase{Form::Form2, 400, 0.5},
                                         DoubleClickCase{Form::Form3, 150, 0.95},
                                         DoubleClickCase{Form::Form3, 400, 0.95}),
                         [](const testing::TestParamInfo<DoubleClickCase>& info) {
                           return std::string(TextOf(info.param.form).name) + "After" +
                                  std::to_string(info.param.betweenMs) + "ms";
                         });

// A fast double click on a forward button moves one screen on, not two.
class QuickDoubleClick : public testing::TestWithParam<Form> {};

TEST_P(QuickDoubleClick, MovesOneScreenOnly) {
  const Form form = GetParam();
  const Form next = static_cast<Form>(static_cast<int>(form) + 1);
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND screen = show.ReachScreen(form);
  ASSERT_NE(screen, nullptr);
  driver::DoubleClick(driver::WindowRect(driver::Child(screen, driver::kCommand1)).centre());
  ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(screen); }, 3s));
  ASSERT_NE(show.ExpectScreen(next, 0), nullptr);
  // Once the program has handled both clicks, nothing further has happened.
  ASSERT_TRUE(show.program().Settled());
  EXPECT_TRUE(show.program().TheVisibleScreen() == show.FindScreen(next) &&
              show.program().Boxes().empty())
      << "a double click on " << TextOf(form).name << " went past " << TextOf(next).name;
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

INSTANTIATE_TEST_SUITE_P(DoubleClick, QuickDoubleClick,
                         testing::Values(Form::Form1, Form::Form2, Form::Form3),
                         [](const testing::TestParamInfo<Form>& info) {
                           return std::string(TextOf(info.param).name);
                         });

}  // namespace
}  // namespace e2e
