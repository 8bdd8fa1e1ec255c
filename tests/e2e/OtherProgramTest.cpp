// What another program may send or post to the show's windows: a close while the warning
// is up ("End task") and DPI changes no monitor makes. The show keeps to its own course:
// only its ending ends it, and the apology and the credits always come. (A log-off:
// LogOffTest.cpp.)
#include "Session.h"

namespace e2e {
namespace {

// From the warning on: the black screen, the apology, the credits and the end.
void PlayOutTheEnding(Session& show, HWND warning) {
  ASSERT_TRUE(show.program().DismissBox(warning));
  for (const BoxText& expected : kClosingBoxes) {
    HWND box = show.ExpectBox(expected, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(show.program().DismissBox(box));
  }
  show.ExpectEnd();
}

TEST(OtherProgram, ACloseOfForm4UnderItsWarningLeavesTheWarningUpAndTheEndingPlaysOut) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = nullptr;
  HWND warning = show.ReachWarning(&form4);
  ASSERT_NE(warning, nullptr);
  // "End task" and the window menu's close, as another program posts them.
  ASSERT_TRUE(PostMessageW(form4, WM_CLOSE, 0, 0));
  driver::RequestClose(form4);
  ASSERT_TRUE(show.program().Settled()) << "the program did not answer after the close request";
  EXPECT_TRUE(driver::IsShown(warning)) << "the close request took the warning away";
  EXPECT_TRUE(driver::IsShown(form4));
  ASSERT_NO_FATAL_FAILURE(PlayOutTheEnding(show, warning));
}

// WM_DPICHANGED as no monitor sends it.
struct DpiCase {
  const char* name;
  bool posted;  // posted with no rectangle, else sent with the window's own
  UINT dpi;
};

class FromAnotherProgram : public testing::TestWithParam<DpiCase> {};

TEST_P(FromAnotherProgram, LeavesTheShowOnItsScreenWithItsMemoryAsBefore) {
  const DpiCase c = GetParam();
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form2 = show.ReachScreen(Form::Form2);
  ASSERT_NE(form2, nullptr);
  // The pictures are drawn and the figures settled before they are read.
  ASSERT_TRUE(show.program().Settled());
  const driver::ProcessFigures before = show.program().Figures();
  const driver::Rect frame = driver::WindowRect(form2);
  const UINT dpi = driver::DpiOf(form2);

  ASSERT_TRUE(c.posted ? show.program().PostDpiChanged(form2, c.dpi)
                       : show.program().SendDpiChanged(form2, c.dpi, frame));
  ASSERT_TRUE(show.program().Settled()) << "the program ended or hung on WM_DPICHANGED";
  EXPECT_TRUE(show.program().Boxes().empty()) << "a box (the fatal report?) opened";
  EXPECT_EQ(show.program().TheVisibleScreen(), form2);
  EXPECT_EQ(driver::WindowRect(form2), frame) << "Form2 moved or changed its size";
  EXPECT_EQ(driver::DpiOf(form2), dpi);
  const driver::ProcessFigures after = show.program().Figures();
  constexpr std::size_t kMargin = 16 << 20;
  EXPECT_LE(after.privateBytes, before.privateBytes + kMargin)
      << before.privateBytes << " bytes before, " << after.privateBytes << " after";
  EXPECT_LE(after.workingSet, before.workingSet + kMargin)
      << before.workingSet << " bytes before, " << after.workingSet << " after";
  // The show goes on as before.
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form2));
  EXPECT_NE(show.ExpectScreen(Form::Form3, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

INSTANTIATE_TEST_SUITE_P(StrayDpiChange, FromAnotherProgram,
                         testing::Values(DpiCase{"PostedWithNoRectangle", true, 144},
                                         DpiCase{"SentFor1Dpi", false, 1},
                                         DpiCase{"SentFor65535Dpi", false, 65535}),
                         [](const testing::TestParamInfo<DpiCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace e2e
