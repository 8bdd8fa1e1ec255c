// A screen left where it is no longer wholly on a monitor comes back at its next show
// moved just far enough to be inside the monitor's work area; one left wholly on it comes
// back where it was left (WeekTest's Position case).
#include "Session.h"

namespace e2e {
namespace {

std::string Describe(const driver::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

TEST(OffScreen, AScreenLeftOffTheMonitorComesBackJustInsideItsWorkArea) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.ExpectScreen(Form::Form1, 0);
  ASSERT_NE(form1, nullptr);
  MONITORINFO monitor;
  ASSERT_TRUE(driver::MonitorOf(form1, monitor));
  const RECT work = monitor.rcWork;

  // Form1 partly off the right edge, its button still on the monitor; Form2 wholly off
  // it to the left, at a height unlike its offset, where only the keyboard reaches it.
  const driver::Rect frame1 = driver::WindowRect(form1);
  const POINT partly{work.right - frame1.width() / 3, work.top + 100};
  ASSERT_TRUE(driver::MoveWindowTo(form1, partly));
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form1));
  HWND form2 = show.ExpectScreen(Form::Form2, 0);
  ASSERT_NE(form2, nullptr);
  const driver::Rect frame2 = driver::WindowRect(form2);
  const POINT wholly{work.left - 3000, work.top + 237};
  ASSERT_TRUE(driver::MoveWindowTo(form2, wholly));
  ASSERT_TRUE(driver::BringToFront(form2));
  driver::PressKey(VK_SPACE);
  ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(form2); }, 3s));
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form3));
  ASSERT_NE(show.ExpectScreen(Form::Form4, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.AnswerYes(1));

  const driver::Rect back1 = driver::WindowRect(form1);
  const driver::Rect want1{work.right - frame1.width(), partly.y, work.right,
                           partly.y + frame1.height()};
  EXPECT_EQ(Describe(back1), Describe(want1)) << "Form1 left partly off the right edge";
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form1));
  HWND again2 = show.ExpectScreen(Form::Form2, 1);
  ASSERT_EQ(again2, form2);
  const driver::Rect want2{work.left, wholly.y, work.left + frame2.width(),
                           wholly.y + frame2.height()};
  EXPECT_EQ(Describe(driver::WindowRect(form2)), Describe(want2)) << "Form2 left off the monitor";
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
