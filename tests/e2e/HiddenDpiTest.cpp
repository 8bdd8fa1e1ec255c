// A WM_DPICHANGED from another program, for a DPI the window does not have, leaves the
// hidden black screen hidden under the apology box, and the show goes on. (The black
// screen laid out at a DPI it does get, shown or hidden, is the Win32 layer's own test,
// tests/win32/.)
#include "Session.h"

namespace e2e {
namespace {

TEST(HiddenWindow, ADpiChangeLeavesTheHiddenBlackScreenHiddenUnderTheApology) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND apology = show.ReachApology();
  ASSERT_NE(apology, nullptr);
  HWND form5 = show.program().ScreenTitled(L"Form5");
  ASSERT_NE(form5, nullptr);
  ASSERT_FALSE(driver::IsShown(form5)) << "the black screen is up under the apology";

  const driver::Rect frame = driver::WindowRect(form5);
  const UINT dpi = driver::DpiOf(form5) == 96 ? 120 : 96;
  ASSERT_TRUE(show.program().SendDpiChanged(form5, dpi, frame));
  ASSERT_TRUE(show.program().Settled());
  EXPECT_FALSE(driver::IsShown(form5))
      << "the DPI change for " << dpi << " dpi showed the hidden black screen";
  EXPECT_TRUE(driver::IsShown(apology)) << "the apology box went with the DPI change";
  Screenshot("apology-after-dpi-change");

  ASSERT_TRUE(show.program().DismissBox(apology));
  HWND credits = show.ExpectBox(kClosingBoxes[1], nullptr);
  ASSERT_NE(credits, nullptr);
  EXPECT_FALSE(driver::IsShown(form5));
  ASSERT_TRUE(show.program().DismissBox(credits));
  show.ExpectEnd();
}

}  // namespace
}  // namespace e2e
