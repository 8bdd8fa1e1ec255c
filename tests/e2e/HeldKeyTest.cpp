// A key held down acts once: its auto-repeat presses no button and answers no box, in the
// program's own message loop and in a message box's.
#include "HeldKey.h"
#include "Session.h"

namespace e2e {
namespace {

// Holds Enter on `window` for two seconds, then waits long enough for any repeat still
// queued to act, were it going to; returns the number of repeats.
int HoldEnterOn(HWND window) {
  EXPECT_TRUE(driver::BringToFront(window));
  const int repeats = driver::HoldKey(window, VK_RETURN);
  EXPECT_GT(repeats, 20);
  Sleep(700);
  return repeats;
}

TEST(HeldKey, EnterHeldOnForm1MovesExactlyOneScreenOn) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.ExpectScreen(Form::Form1, 0);
  ASSERT_NE(form1, nullptr);
  const int repeats = HoldEnterOn(form1);
  EXPECT_FALSE(driver::IsShown(form1)) << "Enter did not press Form1's button";
  EXPECT_NE(show.ExpectScreen(Form::Form2, 0), nullptr)
      << "after Enter held with " << repeats << " repeats";
  EXPECT_FALSE(driver::IsShown(show.FindScreen(Form::Form3))) << "the repeats went on to Form3";
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

TEST(HeldKey, AHeldEnterAnswersOneBoxAndTheNextBoxStays) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start());
  HWND first = show.program().WaitForBox();
  ASSERT_NE(first, nullptr);
  const int repeats = HoldEnterOn(first);
  EXPECT_FALSE(driver::IsShown(first)) << "Enter did not answer the first box";
  // The rest of the opening is still to come, one box at a time, and no screen yet.
  for (std::size_t i = 1; i < kOpeningBoxes.size(); ++i) {
    HWND box = show.program().WaitForBox(3s);
    ASSERT_NE(box, nullptr) << "opening box " << i + 1 << " is gone after one held Enter with "
                            << repeats << " repeats";
    EXPECT_EQ(driver::TextOf(box), kOpeningBoxes[i].title);
    EXPECT_TRUE(show.program().VisibleScreens().empty()) << "a screen is up during the opening";
    ASSERT_TRUE(show.program().DismissBox(box));
  }
  EXPECT_NE(show.ExpectScreen(Form::Form1, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

// Alt+F4 held for three seconds as the apology opens: the first key-down closes the
// apology, as it closes any box, and its repeats leave the credits up under the held keys.
TEST(HeldKey, AltF4HeldAtTheApologyLeavesTheCreditsUp) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND apology = show.ReachApology();
  ASSERT_NE(apology, nullptr);
  EXPECT_TRUE(driver::BringToFront(apology));
  driver::Hold hold;
  hold.held = 3s;
  hold.with = VK_MENU;
  const int repeats = driver::HoldKey(apology, VK_F4, hold);
  EXPECT_GT(repeats, 40);
  Sleep(700);
  ASSERT_TRUE(show.program().Running())
      << "the program ended under Alt+F4 held with " << repeats << " repeats";
  EXPECT_FALSE(driver::IsShown(apology)) << "Alt+F4 did not close the apology";
  HWND credits = show.ExpectBox(kClosingBoxes[1], nullptr);
  ASSERT_NE(credits, nullptr) << "the credits went under Alt+F4 held with " << repeats
                              << " repeats";
  ASSERT_TRUE(show.program().DismissBox(credits));
  show.ExpectEnd();
}

// Held at the first opening box: it answers that box alone, and Form1 comes after the rest.
TEST(HeldKey, AltF4HeldAtAnOpeningBoxAnswersThatBoxAlone) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start());
  HWND first = show.program().WaitForBox();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(driver::BringToFront(first));
  driver::Hold hold;
  hold.with = VK_MENU;
  const int repeats = driver::HoldKey(first, VK_F4, hold);
  Sleep(700);
  EXPECT_FALSE(driver::IsShown(first)) << "Alt+F4 did not answer the first box";
  for (std::size_t i = 1; i < kOpeningBoxes.size(); ++i) {
    HWND box = show.program().WaitForBox(3s);
    ASSERT_NE(box, nullptr) << "opening box " << i + 1 << " is gone after one held Alt+F4 with "
                            << repeats << " repeats";
    ASSERT_TRUE(show.program().DismissBox(box));
  }
  EXPECT_NE(show.ExpectScreen(Form::Form1, 0), nullptr) << "Form1 went under the held Alt+F4";
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
