// A display or work area that changes under a shown screen (a monitor unplugged, a
// resolution lowered, a bar docked) brings it back just far enough for a grip of its
// caption bar to be on the work area again; one still in reach stays where it is.
#include "Session.h"

namespace e2e {
namespace {

TEST(Reach, ADisplayOrWorkAreaChangeBringsAShownScreenBackInReach) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.ExpectScreen(Form::Form1, 0);
  ASSERT_NE(form1, nullptr);
  MONITORINFO monitor;
  ASSERT_TRUE(driver::MonitorOf(form1, monitor));
  const RECT work = monitor.rcWork;
  const driver::Rect frame = driver::WindowRect(form1);
  const int captionBottom = driver::ClientRectOnScreen(form1).top - frame.top;
  const int grip = MulDiv(48, static_cast<int>(driver::DpiOf(form1)), 96);

  const struct {
    const char* what;
    UINT message;
    WPARAM wParam;
    POINT left, back;  // where the screen is left, and where it stands after the message
  } cases[] = {
      {"a display change, off the bottom right",
       WM_DISPLAYCHANGE,
       32,
       {work.right + 500, work.bottom + 500},
       {work.right - grip, work.bottom - captionBottom}},
      {"a work area change, off the top left",
       WM_SETTINGCHANGE,
       SPI_SETWORKAREA,
       {work.left - 3000, work.top - 3000},
       {work.left + grip - frame.width(), work.top}},
      {"a display change, its grip still in reach",
       WM_DISPLAYCHANGE,
       32,
       {work.right - grip - 10, work.top + 50},
       {work.right - grip - 10, work.top + 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(driver::MoveWindowTo(form1, c.left));
    DWORD_PTR result = 0;
    ASSERT_TRUE(
        SendMessageTimeoutW(form1, c.message, c.wParam, 0, SMTO_ABORTIFHUNG, 5000, &result));
    const auto at = [&] { return driver::WindowRect(form1); };
    driver::WaitFor([&] { return at().left == c.back.x && at().top == c.back.y; }, 2s);
    EXPECT_EQ(at().left, c.back.x);
    EXPECT_EQ(at().top, c.back.y);
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
