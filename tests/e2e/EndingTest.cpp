// The no answer: the warning owned by Form4, the black screen, the closing boxes, and
// the end of the program.
#include <chrono>
#include <cstdio>

#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

// A black-screen time within these bounds passes: from 200 ms before what Form5's timer
// asks for (tests/show.json) to a second after it.
const std::chrono::milliseconds kBlackFor{showdata::TheShow().screen("Form5").timerMs};
const auto kBlackAtLeast = kBlackFor - 200ms;
// The Sunday run also uses this as its watching time for a second box: it is longer than one timer
// period, so a further tick would fall inside it.
const auto kBlackAtMost = kBlackFor + 1000ms;

// Checks the geometry first, then samples a 17 by 17 grid of the desktop as it is displayed, so
// another window lying on top fails it too. `why` is written only on failure; after a success that
// follows failed polls it still holds the old reason.
bool CoversMonitorInBlack(HWND form5, std::string& why) {
  MONITORINFO monitor;
  driver::MonitorOf(form5, monitor);
  const driver::Rect frame = driver::WindowRect(form5);
  if (frame.left > monitor.rcMonitor.left || frame.top > monitor.rcMonitor.top ||
      frame.right < monitor.rcMonitor.right || frame.bottom < monitor.rcMonitor.bottom) {
    why = "Form5 at " + std::to_string(frame.left) + "," + std::to_string(frame.top) + " " +
          std::to_string(frame.width()) + "x" + std::to_string(frame.height()) +
          " does not cover the monitor";
    return false;
  }
  const driver::Capture shot = driver::Capture::Desktop();
  const RECT& m = monitor.rcMonitor;
  constexpr int kSteps = 16;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      // The right and bottom edges are exclusive, hence the -1. On a monitor spanning 0 to 1920, i
      // = 0 samples column 0, i = 1 column 119 and i = 16 column 1919, the last one.
      const int x = m.left + (m.right - 1 - m.left) * i / kSteps;
      const int y = m.top + (m.bottom - 1 - m.top) * j / kSteps;
      const COLORREF c = shot.pixel(x, y);
      if (c != RGB(0, 0, 0)) {
        char text[96];
        // A COLORREF holds blue in its high byte and red in its low one, so pure red prints as
        // 0000ff.
        std::snprintf(text, sizeof(text), "pixel %d,%d is %06lx, not black", x, y,
                      static_cast<unsigned long>(c));
        why = text;
        return false;
      }
    }
  return true;
}

class NoAnswer : public testing::TestWithParam<int> {};

TEST_P(NoAnswer, WarningBlackScreenClosingBoxesAndEnd) {
  const int day = GetParam();
  const std::string when = day == 0 ? "monday" : "sunday";
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = show.ReachQuestionOf(day);
  ASSERT_NE(form4, nullptr);
  // Both buttons are looked up now because they are clicked again later, while the warning blocks
  // Form4.
  HWND yes = driver::Child(form4, driver::kCommand1);
  HWND no = driver::Child(form4, driver::kCommand2);

  driver::ClickWindow(no);
  HWND warning = show.ExpectBox(kWarningBox, form4, ("warning-" + when).c_str());
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(driver::IsShown(form4)) << "Form4 stays up behind the warning";
  EXPECT_FALSE(driver::IsEnabled(form4)) << "Form4 takes input while its warning is open";

  // Clicks on Form4 while its warning is open do nothing: move the box off Form4 first.
  const driver::Rect form4Frame = driver::WindowRect(form4);
  ASSERT_TRUE(driver::MoveWindowTo(warning, {form4Frame.left, form4Frame.bottom + 20}));
  driver::ClickWindow(yes);
  driver::ClickWindow(no);
  // Waits until the program has handled the clicks; checking earlier could miss a reaction still
  // in its queue.
  ASSERT_TRUE(show.program().Settled());
  EXPECT_TRUE(show.program().Boxes().size() == 1 && driver::IsShown(form4))
      << "a click on Form4 acted while its warning was open";

  // The clock starts before the click, so the measured time also includes closing the warning and
  // bringing up Form5. The upper bound has to leave room for that.
  const auto dismissed = std::chrono::steady_clock::now();
  ASSERT_TRUE(show.program().ClickOk(warning));
  HWND form5 = show.program().WaitForShownScreen(L"Form5", 2s);
  ASSERT_NE(form5, nullptr) << "no black screen after the warning";
  EXPECT_TRUE(driver::WaitFor([&] { return !driver::IsShown(form4); }, 1s))
      << "Form4 stays visible under the black screen";
  EXPECT_FALSE(driver::HasTaskbarEntry(form5)) << "the black screen has a taskbar entry";
  std::string why;
  // Polled because Form5 can be shown before its black has reached the desktop; the message is the
  // reason from the last failed poll.
  EXPECT_TRUE(driver::WaitFor([&] { return CoversMonitorInBlack(form5, why); }, 1s)) << why;
  Screenshot("form5-" + when);

  // Clicks, keys and close requests on the black screen do nothing.
  driver::Click(driver::WindowRect(form5).centre());
  driver::BringToFront(form5);
  for (WORD key : {WORD('Y'), WORD('N'), WORD(VK_ESCAPE), WORD(VK_SPACE), WORD(VK_RETURN)})
    driver::PressKey(key);
  driver::PressKeys({VK_MENU, VK_F4});
  driver::RequestClose(form5);

  HWND closing1 = nullptr;
  // Besides a box, the end of the program or the hiding of Form5 stops the wait, so a black screen
  // cut short by the input above is measured at that moment instead of after the full 10 s.
  ASSERT_TRUE(driver::WaitFor(
      [&] {
        const auto boxes = show.program().Boxes();
        closing1 = boxes.empty() ? nullptr : boxes.front();
        return closing1 != nullptr || !show.program().Running() || !driver::IsShown(form5);
      },
      10s));
  // Taken right after the wait, so that reporting and the screenshot of the box do not count as
  // black time.
  const auto black =
      std::chrono::duration_cast<driver::Millis>(std::chrono::steady_clock::now() - dismissed);
  Report("black screen (" + when + "): " + std::to_string(black.count()) + " ms");
  ASSERT_TRUE(show.program().Running()) << "the program ended on input to the black screen";
  EXPECT_GE(black, kBlackAtLeast);
  EXPECT_LE(black, kBlackAtMost);

  HWND box = show.ExpectBox(kClosingBoxes[0], nullptr, ("closing-1-" + when).c_str());
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(driver::IsShown(form5)) << "the black screen stays up behind the closing box";
  EXPECT_TRUE(show.program().VisibleScreens().empty());
  // Here running out of time is the passing result, so this check costs the whole of kBlackAtMost;
  // only one of the two days pays for it.
  if (day == kSunday) {
    // The black screen's timer keeps running: its next tick must not open a second pair.
    EXPECT_FALSE(driver::WaitFor([&] { return show.program().Boxes().size() > 1; }, kBlackAtMost))
        << "a second closing box opened on top of the first";
  }
  ASSERT_TRUE(show.program().ClickOk(box));
  box = show.ExpectBox(kClosingBoxes[1], nullptr, ("closing-2-" + when).c_str());
  ASSERT_NE(box, nullptr);
  // The first box has been answered and the second is still open, so the program must outlive the
  // first answer.
  EXPECT_TRUE(show.program().Running()) << "the program ended before the second closing box";
  ASSERT_TRUE(show.program().ClickOk(box));
  show.ExpectEnd();
}

INSTANTIATE_TEST_SUITE_P(Ending, NoAnswer, testing::Values(0, kSunday),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "Monday" : "Sunday");
                         });

}  // namespace
}  // namespace e2e
