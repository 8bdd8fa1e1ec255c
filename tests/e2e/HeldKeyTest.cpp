// A key held down acts once: its auto-repeat presses no button and answers no box, in the
// program's own message loop and in a message box's. The keys are held on the X keyboard,
// so the repeats come as a keyboard makes them, to whatever window has the focus.
#include "HeldKey.h"
#include "Session.h"

namespace e2e {
namespace {

// Holds `hold` on `window` after bringing it to the front; then waits until the program
// has handled every key, and returns how many key-downs the hold made.
int HoldOn(Session& show, HWND window, const driver::Hold& hold) {
  EXPECT_TRUE(driver::BringToFront(window));
  const int keyDowns = driver::HoldKey(hold);
  EXPECT_NE(keyDowns, -1) << "xdotool (Debian's xdotool) could not press or release " << hold.keys
                          << " on the X keyboard";
  EXPECT_GT(keyDowns, 1) << "the X server repeated no " << hold.keys << " (xset r on)";
  EXPECT_TRUE(show.program().Settled()) << "the program did not answer after " << hold.keys;
  return keyDowns;
}

driver::Hold AltF4(driver::Millis held) { return {"alt+F4", VK_F4, held}; }

TEST(HeldKey, EnterHeldOnForm1MovesExactlyOneScreenOn) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.ExpectScreen(Form::Form1, 0);
  ASSERT_NE(form1, nullptr);
  const int keyDowns = HoldOn(show, form1, {});
  EXPECT_FALSE(driver::IsShown(form1)) << "Enter did not press Form1's button";
  EXPECT_NE(show.ExpectScreen(Form::Form2, 0), nullptr)
      << "after Enter held with " << keyDowns << " key-downs";
  EXPECT_FALSE(driver::IsShown(show.FindScreen(Form::Form3))) << "the repeats went on to Form3";
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

// Held at the first opening box: it answers that box alone, the rest of the opening comes
// one box at a time, and Form1 after it.
TEST(HeldKey, EnterOrAltF4HeldAtAnOpeningBoxAnswersThatBoxAlone) {
  for (const driver::Hold& hold : {driver::Hold{}, AltF4(2s)}) {
    SCOPED_TRACE(hold.keys);
    Session show;
    ASSERT_NO_FATAL_FAILURE(show.Start());
    HWND first = show.program().WaitForBox();
    ASSERT_NE(first, nullptr);
    const int keyDowns = HoldOn(show, first, hold);
    EXPECT_FALSE(driver::IsShown(first)) << "the key did not answer the first box";
    for (std::size_t i = 1; i < kOpeningBoxes.size(); ++i) {
      HWND box = show.program().WaitForBox(3s);
      ASSERT_NE(box, nullptr) << "opening box " << i + 1 << " is gone after one held key with "
                              << keyDowns << " key-downs";
      EXPECT_EQ(driver::TextOf(box), kOpeningBoxes[i].title);
      EXPECT_TRUE(show.program().VisibleScreens().empty()) << "a screen is up during the opening";
      ASSERT_TRUE(show.program().DismissBox(box));
    }
    EXPECT_NE(show.ExpectScreen(Form::Form1, 0), nullptr) << "Form1 went under the held key";
    ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
  }
}

// Alt+F4 held at the apology: the first key-down closes the apology, as it closes any box,
// and its repeats leave the credits up under the held keys, for a short hold and a long one.
TEST(HeldKey, AltF4HeldAtTheApologyLeavesTheCreditsUp) {
  for (const driver::Millis held : {driver::Millis{1s}, driver::Millis{3s}}) {
    SCOPED_TRACE(held.count());
    Session show;
    ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
    HWND apology = show.ReachApology();
    ASSERT_NE(apology, nullptr);
    const int keyDowns = HoldOn(show, apology, AltF4(held));
    ASSERT_TRUE(show.program().Running())
        << "the program ended under Alt+F4 held with " << keyDowns << " key-downs";
    EXPECT_FALSE(driver::IsShown(apology)) << "Alt+F4 did not close the apology";
    HWND credits = show.ExpectBox(kClosingBoxes[1], nullptr);
    ASSERT_NE(credits, nullptr) << "the credits went under Alt+F4 held with " << keyDowns
                                << " key-downs";
    ASSERT_TRUE(show.program().DismissBox(credits));
    show.ExpectEnd();
  }
}

}  // namespace
}  // namespace e2e
