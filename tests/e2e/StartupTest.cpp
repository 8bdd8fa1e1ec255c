// Start-up: the opening boxes come before any window, then Form1 shows centred.
#include <cstdlib>

#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

// The smoke test, also run on the 32-bit build: it starts, Form1 comes with Monday's
// title, and closing Form1 ends the process with exit code 0 and no window left.
TEST(Smoke, Form1ComesAndItsCloseEndsTheProgram) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start());
  for (std::size_t i = 0; i < kOpeningBoxes.size(); ++i) {
    HWND box = show.program().WaitForBox();
    ASSERT_NE(box, nullptr) << "opening box " << i + 1;
    ASSERT_TRUE(show.program().ClickOk(box));
  }
  HWND form1 = show.program().WaitForLoneScreen();
  ASSERT_NE(form1, nullptr);
  EXPECT_TRUE(driver::WaitFor([&] { return driver::TextOf(form1) == kStandardTitles[0]; }, 2s))
      << Utf8(driver::TextOf(form1));
  driver::RequestClose(form1);
  show.ExpectEnd();
}

TEST(Startup, FiveOpeningBoxesWithNoWindowThenForm1Centred) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start());
  ASSERT_NO_FATAL_FAILURE(show.PassOpening(true, "startup"));
  HWND form1 = show.ExpectScreen(Form::Form1, 0);
  ASSERT_NE(form1, nullptr);

  EXPECT_TRUE(CentredOnItsMonitor(form1)) << "Form1";
  EXPECT_EQ(driver::FocusOf(form1), driver::Child(form1, driver::kCommand1))
      << "Command1 holds the focus";
  Screenshot("form1", form1);

  driver::RequestClose(form1);
  show.ExpectEnd();
}

}  // namespace
}  // namespace e2e
