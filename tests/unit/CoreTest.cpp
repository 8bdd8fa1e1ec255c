// The screen registry, the day index with its titles, fatal failures and program end.
#include <gtest/gtest.h>

#include "core/Module1.h"
#include "core/ScreenRegistry.h"
#include "screens/Form1.h"
#include "tests/support/ShowData.h"
#include "tests/unit/ShowFixture.h"
#include "toolkit/rules/FatalReport.h"

namespace {

using testing_support::kCommand1;
using testing_support::kCommand2;
using testing_support::ShowTest;

TEST_F(ShowTest, FormOneLoadsOnceAndARequestDuringItsOpeningFindsTheSameInstance) {
  // The show's own registry, started as the show starts: a tick of Form1's own timer during
  // the opening boxes asks it for Form1 while its load handler still runs.
  core::Module1 day;
  core::ScreenRegistry registry(tk, day);
  std::vector<screens::Form1*> seenDuringLoad;
  tk.whileBoxOpen = [&](const testing_support::Call&) {
    seenDuringLoad.push_back(&registry.Get<screens::Form1>());
    tk.tickAll();
  };
  tk.start([&] { registry.Show<screens::Form1>(); });
  tk.whileBoxOpen = nullptr;
  screens::Form1& form1 = registry.Get<screens::Form1>();

  EXPECT_EQ(seenDuringLoad, std::vector<screens::Form1*>(5, &form1));
  playDayAnsweringYes();
  EXPECT_EQ(&registry.Get<screens::Form1>(), &form1);
  std::size_t builds = 0, loads = 0;
  for (const auto& call : tk.calls()) {
    builds += call.brief() == "createWindow Form1";
    loads += call.op == "box";
  }
  EXPECT_EQ(builds, 1u);
  EXPECT_EQ(loads, 10u);  // the opening at start-up and once more after the yes
}

// One full round trip: Form2 is shown, dragged to (40, 30), hidden by its own forward click, then
// shown again after the yes on Form4 leads back to Form1.
TEST_F(ShowTest, ShowCentresOnTheFirstShowingOnlyAndHidingKeepsPositionAndTimer) {
  startShow();
  tk.click("Form1", kCommand1);
  tk.moveByUser("Form2", 40, 30);
  tk.click("Form2", kCommand1);
  tk.click("Form3", kCommand1);
  tk.click("Form4", kCommand1);
  tk.click("Form1", kCommand1);

  std::vector<toolkit::Placement> placements;
  for (const auto& call : tk.calls())
    if (call.brief() == "show Form2") placements.push_back(call.placement);
  // Exactly two showings of Form2 are expected, in this order. Centring the second one would throw
  // away the place the user chose.
  EXPECT_EQ(placements, (std::vector{toolkit::Placement::Centred, toolkit::Placement::Kept}));
  EXPECT_EQ(tk.window("Form2").x, 40);
  EXPECT_EQ(tk.window("Form2").y, 30);
  // The timer still has its 1 ms interval after a hide and a second show.
  EXPECT_EQ(tk.window("Form2").intervalMs, 1);
}

TEST(Module1, AdvanceAddsOneAndSundayIsFollowedByMonday) {
  const std::pair<std::int16_t, std::int16_t> steps[] = {{0, 1}, {1, 2}, {2, 3},
                                                         {3, 4}, {4, 5}, {5, 0}};
  // Each step starts from a fresh Module1, so a wrong step can't spoil the ones after it. The
  // index runs from 0 to 5, and 5 goes back to 0 instead of on to 6.
  for (const auto& [from, to] : steps) {
    core::Module1 module1{.DayIndex = from};
    module1.AdvanceDayIndex();
    EXPECT_EQ(module1.DayIndex, to) << "from " << from;
  }
}

TEST(Module1, EveryRunStartsOnMonday) { EXPECT_EQ(core::Module1{}.DayIndex, 0); }

// Expected titles, from the data file every suite reads.
const showdata::Show& kShow = showdata::TheShow();
struct DayTitles {
  std::u16string standard;
  std::u16string question;
};
// Filled during static initialisation from kShow, which must stay defined above it. The length
// comes from the standard titles, so a shorter question table makes at() throw, which stops the
// program before any test runs.
const std::vector<DayTitles> kTitlesByDay = [] {
  std::vector<DayTitles> titles;
  for (int day = 0; day < kShow.daysInWeek(); ++day)
    titles.push_back({kShow.standardTitles.at(day), kShow.questionTitles.at(day)});
  return titles;
}();
const int kDays = kShow.daysInWeek();

TEST(Module1, TitleTablesHoldEveryDaysTitle) {
  for (std::int16_t day = 0; day < kDays; ++day) {
    const core::Module1 module1{.DayIndex = day};
    EXPECT_EQ(module1.TitleFrom(core::StandardTitles), kTitlesByDay[day].standard) << day;
    EXPECT_EQ(module1.TitleFrom(core::QuestionTitles), kTitlesByDay[day].question) << day;
  }
}

// The walk to Form4 comes first so that all four screens have been reached before their titles are
// compared.
TEST_F(ShowTest, EveryScreenTakesTheDaysTitleAtItsNextTickThroughTwoWeeks) {
  startShow();
  walkToQuestion();
  // Twelve days: the week wraps from Sunday back to Monday.
  for (int day = 0; day < 12; ++day) {
    tk.tickAll();
    // With six titles, day 7 reads entry 7 % 6 = 1, the same index the show reaches after seven
    // yes answers.
    const DayTitles& expected = kTitlesByDay[day % kDays];
    for (const char* screen : {"Form1", "Form2", "Form3"})
      EXPECT_EQ(title(screen), expected.standard) << screen << " on day " << day;
    EXPECT_EQ(title("Form4"), expected.question) << "day " << day;
    // The yes answer moves the show on one day, but the titles follow only at the tickAll that
    // opens the next round.
    playDayAnsweringYes();
  }
}

TEST_F(ShowTest, InitialTitlesLastUntilTheFirstTick) {
  startShow();
  walkToQuestion();
  EXPECT_EQ(title("Form2"), kShow.screen("Form2").initialTitle);
  EXPECT_EQ(title("Form4"), kShow.screen("Form4").initialTitle);
  // The same two screens go from their layout titles to the entries for index 0, each from its own
  // table.
  tk.tickAll();
  EXPECT_EQ(title("Form2"), kTitlesByDay[0].standard);
  EXPECT_EQ(title("Form4"), kTitlesByDay[0].question);
}

TEST_F(ShowTest, HiddenScreensKeepTheirTimersAndRetitleWhileHidden) {
  startShow();
  playDayAnsweringYes();  // now Tuesday; every screen but Form1 hidden
  ASSERT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form1"});
  for (const char* screen : {"Form2", "Form3", "Form4"}) {
    // Ticks one hidden screen at a time, so each must retitle through its own timer and not
    // through that of Form1, the one in front.
    tk.tick(screen);
    EXPECT_EQ(title(screen),
              screen == std::string("Form4") ? kTitlesByDay[1].question : kTitlesByDay[1].standard);
  }
}

// A failing call of each kind ends the program with a report naming it, and nothing
// after it runs.
struct FailureCase {
  const char* op;
  const char* window;
  int skip;
  // Several calls can share one operation: addButton, addLabel and addPicture are all reported as
  // BuildControl.
  toolkit::Operation reported;
};

class FatalFailure : public ShowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FatalFailure, IsReportedAndEndsTheProgram) {
  const FailureCase& c = GetParam();
  // Armed before the start, since failures such as createWindow or startTimer can strike while the
  // show is still starting.
  tk.failOn(c.op, c.window, c.skip);
  startShow();
  tk.tickAll();
  walkToQuestion();
  // Form4 comes to the front only with the walk, so this second round of ticks gives its setTitle
  // a chance to fail. In cases that have already ended, the remaining steps do nothing.
  tk.tickAll();

  ASSERT_TRUE(tk.ended());
  EXPECT_EQ(tk.fatalOperation(), c.reported);
  EXPECT_EQ(tk.calls().back().op, "fatal");
  EXPECT_EQ(tk.calls().back().text, toolkit::OperationName(c.reported));
  EXPECT_TRUE(tk.visibleWindows().empty());
  // The failed call is the last one the program made.
  const auto& calls = tk.calls();
  // The report is the last entry, so the one before it must be the failed call. Any call made
  // between the failure and the report would show up here.
  EXPECT_EQ(calls[calls.size() - 2].op, c.op);
}

INSTANTIATE_TEST_SUITE_P(
    EachCheckedCall, FatalFailure,
    ::testing::Values(FailureCase{"createWindow", "Form2", 0, toolkit::Operation::BuildWindow},
                      FailureCase{"addButton", "Form1", 0, toolkit::Operation::BuildControl},
                      FailureCase{"addLabel", "Form3", 0, toolkit::Operation::BuildControl},
                      FailureCase{"addPicture", "Form4", 0, toolkit::Operation::BuildControl},
                      FailureCase{"startTimer", "Form1", 0, toolkit::Operation::StartTimer},
                      FailureCase{"show", "Form1", 0, toolkit::Operation::Show},
                      FailureCase{"show", "Form3", 0, toolkit::Operation::Show},
                      FailureCase{"hide", "Form2", 0, toolkit::Operation::Hide},
                      FailureCase{"setTitle", "Form1", 0, toolkit::Operation::SetTitle},
                      FailureCase{"setTitle", "Form4", 0, toolkit::Operation::SetTitle}));

TEST_F(ShowTest, ALabelFailureOnFridayIsFatal) {
  tk.failOn("setLabel", "Form4");
  startShow();
  // Four yes answers take the day index from 0 to 4, the day on which Form4's tick sets its label.
  for (int day = 0; day < 4; ++day) playDayAnsweringYes();
  tk.tickAll();
  EXPECT_EQ(tk.fatalOperation(), toolkit::Operation::SetLabel);
}

TEST_F(ShowTest, AFailureAWindowMeetsOnItsOwnIsFatal) {
  startShow();
  tk.windowFailure("Form1", toolkit::Operation::Relayout);
  EXPECT_EQ(tk.fatalOperation(), toolkit::Operation::Relayout);
}

// The parameter is the name of the screen that gets the request while Form4 is in front.
class CloseRequest : public ShowTest, public ::testing::WithParamInterface<const char*> {};

// On the question screen: closing it ends the program; the screens it hid refuse.
TEST_P(CloseRequest, OnTheScreenInFrontEndsTheProgramAndOnAHiddenOneNothing) {
  startShow();
  walkToQuestion();
  tk.closeRequest(GetParam());
  const bool inFront = std::string(GetParam()) == "Form4";
  EXPECT_EQ(tk.ended(), inFront);
  // Compares two truths, so it also fails if a hidden screen's request is what ends the program.
  EXPECT_EQ(tk.calls().back().op == "end", inFront);
  if (!inFront) {
    EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form4"});
  }
  EXPECT_FALSE(tk.fatalOperation().has_value());
}

INSTANTIATE_TEST_SUITE_P(EachShowScreen, CloseRequest,
                         ::testing::Values("Form1", "Form2", "Form3", "Form4"));

TEST_F(ShowTest, ClosingTheBlackScreenIsIgnoredAndTheApologyStillComes) {
  startShow();
  walkToQuestion();
  tk.click("Form4", kCommand2);
  tk.closeRequest("Form5");
  EXPECT_FALSE(tk.ended());
  EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form5"});
  tk.tick("Form5");
  // Five opening boxes, one warning and two closing boxes: the refused close neither skipped nor
  // repeated any.
  EXPECT_EQ(tk.boxes().size(), 5u + 1u + 2u);
  EXPECT_TRUE(tk.ended());
}

// Every box opens where the user looks: over the screen in front, which owns it, or, with
// none up, unowned where the screen shown last stood.
TEST_F(ShowTest, EveryBoxOpensWhereTheUserLooks) {
  startShow();
  walkToQuestion();
  tk.click("Form4", kCommand1);  // the next day's opening
  walkToQuestion();
  tk.click("Form4", kCommand2);  // the warning
  tk.tick("Form5");              // the closing boxes
  std::vector<std::string> places;
  for (const testing_support::Call& box : tk.boxes()) places.push_back(box.window + "/" + box.over);
  const std::vector<std::string> opening(5, "/"), again(5, "/Form4");
  std::vector<std::string> expected = opening;
  expected.insert(expected.end(), again.begin(), again.end());
  expected.insert(expected.end(), {"Form4/Form4", "/Form5", "/Form5"});
  EXPECT_EQ(places, expected);
}

}  // namespace
