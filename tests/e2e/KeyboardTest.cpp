// The keyboard: letters and Esc answer nothing; Tab moves between Form4's buttons; Space
// (and Enter) activate the focused button, as the platform's own activation does.
#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

TEST(Keyboard, YNAndEscapeAnswerNothingOnForm4) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = show.ReachScreen(Form::Form4);
  ASSERT_NE(form4, nullptr);
  ASSERT_TRUE(driver::BringToFront(form4));
  HWND focused = driver::FocusOf(form4);
  EXPECT_EQ(focused, driver::Child(form4, driver::kCommand1)) << "yes holds the focus";
  for (WORD key : {WORD('Y'), WORD('N'), WORD(VK_ESCAPE)}) {
    driver::PressKey(key);
    ASSERT_TRUE(show.program().Settled()) << "key " << key;
    EXPECT_TRUE(show.program().Boxes().empty() && driver::IsShown(form4))
        << "key " << key << " answered on Form4";
    EXPECT_EQ(driver::FocusOf(form4), focused) << "key " << key << " moved the focus";
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

TEST(Keyboard, TabThenSpaceOnForm4ChoosesNo) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = show.ReachScreen(Form::Form4);
  ASSERT_NE(form4, nullptr);
  ASSERT_TRUE(driver::BringToFront(form4));
  driver::PressKey(VK_TAB);
  EXPECT_TRUE(driver::WaitFor(
      [&] { return driver::FocusOf(form4) == driver::Child(form4, driver::kCommand2); }, 1s))
      << "Tab did not move the focus to the no button";
  driver::PressKey(VK_TAB);
  EXPECT_TRUE(driver::WaitFor(
      [&] { return driver::FocusOf(form4) == driver::Child(form4, driver::kCommand1); }, 1s))
      << "a second Tab did not bring the focus back to yes";
  driver::PressKey(VK_TAB);
  ASSERT_TRUE(driver::WaitFor(
      [&] { return driver::FocusOf(form4) == driver::Child(form4, driver::kCommand2); }, 1s));
  driver::PressKey(VK_SPACE);
  HWND warning = show.ExpectBox(kWarningBox, form4);
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(show.program().DismissBox(warning));
  for (const BoxText& expected : kClosingBoxes) {
    HWND box = show.program().WaitForBox(10s);
    ASSERT_NE(box, nullptr) << Utf8(expected.title);
    EXPECT_EQ(driver::TextOf(box), expected.title);
    ASSERT_TRUE(show.program().DismissBox(box));
  }
  show.ExpectEnd();
}

// Space and Enter on each screen activate its focused button: the screen goes on.
struct KeyCase {
  Form form;
  WORD key;
};

class ActivationKey : public testing::TestWithParam<KeyCase> {};

TEST_P(ActivationKey, ActivatesTheFocusedButton) {
  const KeyCase c = GetParam();
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND screen = show.ReachScreen(c.form);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(driver::BringToFront(screen));
  EXPECT_EQ(driver::FocusOf(screen), driver::Child(screen, TextOf(c.form).focused));
  driver::PressKey(c.key);
  ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(screen); }, 3s))
      << TextOf(c.form).name << " did not go on";
  if (c.form == Form::Form4) {
    // Yes holds the focus: the next day's opening.
    ASSERT_NO_FATAL_FAILURE(show.PassOpening(false));
    EXPECT_NE(show.ExpectScreen(Form::Form1, 1), nullptr);
  } else {
    EXPECT_NE(show.ExpectScreen(static_cast<Form>(static_cast<int>(c.form) + 1), 0), nullptr);
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, ActivationKey,
    testing::Values(KeyCase{Form::Form1, VK_SPACE}, KeyCase{Form::Form2, VK_SPACE},
                    KeyCase{Form::Form3, VK_SPACE}, KeyCase{Form::Form4, VK_SPACE},
                    KeyCase{Form::Form1, VK_RETURN}, KeyCase{Form::Form4, VK_RETURN}),
    [](const testing::TestParamInfo<KeyCase>& info) {
      return std::string(TextOf(info.param.form).name) +
             (info.param.key == VK_SPACE ? "Space" : "Enter");
    });

}  // namespace
}  // namespace e2e
