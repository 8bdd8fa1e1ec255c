// The show days: a long week of yes answers, and screens coming back where they were left.
#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

// A pause longer than any quick pace after a click, on the first Tuesday, the first Friday
// (the label's change) and the first Monday after the Sunday wrap.
constexpr DWORD kRest = 1500;
bool RestsHere(int answer) { return answer == 1 || answer == kFriday || answer == kSunday + 1; }

// Thirteen yes answers: two full weeks past the Sunday-to-Monday wrap and into a third.
// Every screen shows the day's title and texts, Form4's label switches to the next-week
// text from the first Friday on, hidden screens keep their titles current (after a pause
// too, when the show rests), and each yes replays the opening with no window of the
// program visible.
TEST(Week, ThirteenYesAnswersFollowTheDays) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  constexpr int kYesAnswers = 13;
  for (int answer = 0; answer <= kYesAnswers; ++answer) {
    const int day = answer % kDaysInWeek;
    const std::wstring& label = answer >= kFriday ? kNextWeekText : kTomorrowText;
    SCOPED_TRACE("show day " + std::to_string(answer) + " (DayIndex " + std::to_string(day) + ")");
    for (Form form : kShowDay) {
      HWND screen = show.ExpectScreen(form, day, label);
      ASSERT_NE(screen, nullptr);
      if (answer == 0 || answer == kSunday) {
        Screenshot(std::string(TextOf(form).name) + (answer == 0 ? "-monday" : "-sunday"), screen);
      }
      if (form == Form::Form1 && answer > 0) {
        // The hidden screens took the new day's title too.
        for (Form hidden : {Form::Form2, Form::Form3, Form::Form4}) {
          HWND other = show.FindScreen(hidden);
          EXPECT_TRUE(
              driver::WaitFor([&] { return driver::TextOf(other) == TitleFor(hidden, day); }, 1s))
              << TextOf(hidden).name << " (hidden): " << Utf8(driver::TextOf(other));
        }
      }
      if (form == Form::Form1 && RestsHere(answer)) {
        // Left alone, the show rests: every title and label stays as it is, and is right.
        Sleep(kRest);
        ASSERT_TRUE(show.program().Settled());
        for (Form any : {Form::Form1, Form::Form2, Form::Form3, Form::Form4}) {
          HWND other = show.FindScreen(any);
          EXPECT_EQ(driver::TextOf(other), TitleFor(any, day))
              << TextOf(any).name << " after a pause: " << Utf8(driver::TextOf(other));
        }
        EXPECT_EQ(driver::ChildText(show.FindScreen(Form::Form4), driver::kLabel1), label)
            << "Form4 (hidden) after a pause";
      }
      if (form != Form::Form4) {
        ASSERT_NO_FATAL_FAILURE(show.Forward(form));
      }
    }
    if (answer == kYesAnswers) break;
    ASSERT_NO_FATAL_FAILURE(show.AnswerYes((day + 1) % kDaysInWeek));
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

// Each screen is centred on its first showing; moved by the user, it comes back on the
// next day where it was left.
TEST(Position, AMovedScreenComesBackWhereItWasLeft) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  std::vector<POINT> movedTo;
  ASSERT_NO_FATAL_FAILURE(show.OnEachScreen([&](HWND screen, Form form) {
    EXPECT_TRUE(CentredOnItsMonitor(screen)) << TextOf(form).name << " first shown";
    const POINT to{60 + 150 * static_cast<int>(movedTo.size()),
                   40 + 90 * static_cast<int>(movedTo.size())};
    ASSERT_TRUE(driver::MoveWindowTo(screen, to)) << TextOf(form).name;
    movedTo.push_back(to);
  }));
  ASSERT_NO_FATAL_FAILURE(show.AnswerYes(1));
  for (std::size_t i = 0; i < std::size(kShowDay); ++i) {
    const Form form = kShowDay[i];
    HWND screen = show.ExpectScreen(form, 1);
    ASSERT_NE(screen, nullptr);
    const driver::Rect frame = driver::WindowRect(screen);
    EXPECT_EQ(frame.left, movedTo[i].x) << TextOf(form).name;
    EXPECT_EQ(frame.top, movedTo[i].y) << TextOf(form).name;
    if (form != Form::Form4) {
      ASSERT_NO_FATAL_FAILURE(show.Forward(form));
    }
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
