// The arrow keys on the question screen move the focus between its two buttons as Tab
// does, Right and Down forward, Left and Up back, and never onto the label or the picture.
#include "Session.h"

namespace e2e {
namespace {

const char* NameOf(HWND screen, HWND child) {
  if (child == driver::Child(screen, driver::kCommand1)) return "yes";
  if (child == driver::Child(screen, driver::kCommand2)) return "no";
  if (child == driver::Child(screen, driver::kImage1)) return "the picture";
  if (child == driver::Child(screen, driver::kLabel1)) return "the label";
  return child ? "another window" : "nothing";
}

TEST(ArrowKeys, OnForm4EachArrowLeavesTheFocusOnTheButtonTheRuleNames) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = show.WalkToQuestion(0);
  ASSERT_NE(form4, nullptr);
  ASSERT_TRUE(driver::BringToFront(form4));
  const HWND yes = driver::Child(form4, driver::kCommand1);
  const HWND no = driver::Child(form4, driver::kCommand2);
  ASSERT_EQ(driver::FocusOf(form4), yes);
  const struct {
    WORD key;
    const char* name;
    HWND focus;
  } steps[] = {
      {VK_RIGHT, "Right", no}, {VK_RIGHT, "Right", yes}, {VK_DOWN, "Down", no},
      {VK_DOWN, "Down", yes},  {VK_LEFT, "Left", no},    {VK_LEFT, "Left", yes},
      {VK_UP, "Up", no},       {VK_UP, "Up", yes},       {VK_DOWN, "Down", no},
      {VK_UP, "Up", yes},
  };
  for (const auto& step : steps) {
    const HWND before = driver::FocusOf(form4);
    driver::PressKey(step.key);
    // Once the program has handled the key, the focus is where the key put it.
    ASSERT_TRUE(show.program().Settled()) << step.name;
    const HWND focus = driver::FocusOf(form4);
    EXPECT_EQ(focus, step.focus) << step.name << " from " << NameOf(form4, before) << " put it on "
                                 << NameOf(form4, focus);
  }
  EXPECT_TRUE(driver::IsShown(form4) && show.program().Boxes().empty())
      << "an arrow key answered Form4";
  // The focus is on yes: Space still answers with it.
  driver::PressKey(VK_SPACE);
  ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(form4); }, 3s));
  ASSERT_NO_FATAL_FAILURE(show.PassOpening(false));
  EXPECT_NE(show.ExpectScreen(Form::Form1, 1), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
