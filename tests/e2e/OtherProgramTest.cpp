// What another program may send or post to the show's windows: a close while the warning
// is up ("End task"), a log-off, and DPI changes no monitor makes. The show keeps to its
// own course: only its ending ends it, the apology and the credits always come, and a log-off
// ends it at once, cleanly.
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

// Where the show is when the session ends.
enum class Moment { Form2, Warning, BlackScreen };

class LogOff : public testing::TestWithParam<Moment> {};

TEST_P(LogOff, EndsTheProgramAtOnceWithExitCodeZero) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND target = nullptr;
  switch (GetParam()) {
    case Moment::Form2:
      target = show.ReachScreen(Form::Form2);
      break;
    case Moment::Warning:
      ASSERT_NE(show.ReachWarning(&target), nullptr);
      break;
    case Moment::BlackScreen: {
      HWND warning = show.ReachWarning();
      ASSERT_NE(warning, nullptr);
      ASSERT_TRUE(show.program().DismissBox(warning));
      target = show.program().WaitForShownScreen(L"Form5", 2s);
      break;
    }
  }
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(show.program().EndSession(target)) << "the program held up the log-off";
  show.ExpectEnd(3s);
}

INSTANTIATE_TEST_SUITE_P(Moment, LogOff,
                         testing::Values(Moment::Form2, Moment::Warning, Moment::BlackScreen),
                         [](const testing::TestParamInfo<Moment>& info) {
                           switch (info.param) {
                             case Moment::Form2:
                               return std::string("OnForm2");
                             case Moment::Warning:
                               return std::string("UnderTheWarning");
                             case Moment::BlackScreen:
                               return std::string("OnTheBlackScreen");
                           }
                           return std::string();
                         });

// WM_DPICHANGED as no monitor sends it.
struct DpiCase {
  const char* name;
  bool posted;  // posted with no rectangle, else sent with the window's own
  UINT dpi;
};

class StrayDpiChange : public testing::TestWithParam<DpiCase> {};

TEST_P(StrayDpiChange, LeavesTheShowOnItsScreenWithItsMemoryAsBefore) {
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

INSTANTIATE_TEST_SUITE_P(Message, StrayDpiChange,
                         testing::Values(DpiCase{"PostedWithNoRectangle", true, 144},
                                         DpiCase{"SentFor1Dpi", false, 1},
                                         DpiCase{"SentFor65535Dpi", false, 65535}),
                         [](const testing::TestParamInfo<DpiCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace e2e
