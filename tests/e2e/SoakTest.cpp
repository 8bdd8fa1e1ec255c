// A long run: 600 yes answers (100 weeks) in one process. Titles are still right at the
// end, and its memory, GDI objects and windows have not grown since the first week. Wine
// counts no USER objects for a process (GetGuiResources gives 0): a leak of windows shows
// in the count of the program's windows instead.
#include "Session.h"

namespace e2e {
namespace {

std::string Describe(const driver::ProcessFigures& f) {
  return "private " + std::to_string(f.privateBytes / 1024) + " KiB, working set " +
         std::to_string(f.workingSet / 1024) + " KiB, " + std::to_string(f.gdiObjects) +
         " GDI objects, " + std::to_string(f.windows) + " windows";
}

// One show day the quick way: real clicks on the forward buttons, yes and the opening
// boxes answered by their commands.
void QuickDay(Session& show) {
  for (Form form : {Form::Form1, Form::Form2, Form::Form3}) {
    HWND screen = show.program().WaitForLoneScreen();
    ASSERT_EQ(screen, show.FindScreen(form)) << TextOf(form).name << " is not up";
    ASSERT_NO_FATAL_FAILURE(show.Forward(form));
  }
  ASSERT_EQ(show.program().WaitForLoneScreen(), show.FindScreen(Form::Form4));
  ASSERT_NO_FATAL_FAILURE(show.AnswerYes(0, false));
}

TEST(Soak, SixHundredYesAnswersKeepTitlesAndUseNoMore) {
  constexpr int kAnswers = 600;
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  driver::ProcessFigures afterWeek;
  for (int answer = 1; answer <= kAnswers; ++answer) {
    ASSERT_NO_FATAL_FAILURE(QuickDay(show)) << "yes answer " << answer;
    if (answer == kDaysInWeek) {
      ASSERT_NE(show.program().WaitForLoneScreen(), nullptr);
      afterWeek = show.program().Figures();
    }
  }
  // 600 is a whole number of weeks: Monday again, with the next-week text on Form4.
  ASSERT_NE(show.WalkToQuestion(kAnswers % kDaysInWeek, kNextWeekText), nullptr);
  const driver::ProcessFigures atEnd = show.program().Figures();
  Report("soak after the first week: " + Describe(afterWeek));
  Report("soak after " + std::to_string(kAnswers) + " yes answers: " + Describe(atEnd));
  ASSERT_GT(afterWeek.privateBytes, 0u) << "the system reports no private memory";
  EXPECT_LE(atEnd.privateBytes, afterWeek.privateBytes + afterWeek.privateBytes / 20 + 512 * 1024)
      << "private memory grew";
  EXPECT_LE(atEnd.workingSet, afterWeek.workingSet + afterWeek.workingSet / 20 + 1024 * 1024)
      << "working set grew";
  ASSERT_GT(afterWeek.gdiObjects, 0u) << "the system reports no GDI objects";
  EXPECT_LE(atEnd.gdiObjects, afterWeek.gdiObjects + 4) << "GDI objects grew";
  EXPECT_EQ(atEnd.windows, afterWeek.windows) << "the program's windows grew in number";
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
