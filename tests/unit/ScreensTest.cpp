// The screens' handlers: the order of their calls, the boxes, the labels.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/ShowData.h"
#include "tests/unit/ShowFixture.h"
#include "toolkit/rules/TabOrder.h"

namespace {

using testing_support::Call;
using testing_support::kCommand1;
using testing_support::kCommand2;
using testing_support::ShowTest;

// What the show shows, from the data file every suite reads.
const showdata::Show& kShow = showdata::TheShow();
// These refer into kShow, which must stay defined above them: objects at namespace scope in one
// file are initialized from top to bottom.
const std::vector<showdata::Box>& kOpening = kShow.openingBoxes;
const std::vector<showdata::Box>& kClosing = kShow.closingBoxes;

// An empty owner means that the box belongs to no window.
void ExpectBoxes(const std::vector<Call>& boxes, const std::vector<showdata::Box>& expected,
                 const std::string& owner) {
  // A failed ASSERT leaves only this helper, not the calling test. It is needed because the loop
  // indexes both lists by the same number.
  ASSERT_EQ(boxes.size(), expected.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].text, expected[i].text) << "box " << i + 1;
    EXPECT_EQ(boxes[i].title, expected[i].title) << "box " << i + 1;
    EXPECT_EQ(boxes[i].style, static_cast<unsigned>(expected[i].style)) << "box " << i + 1;
    EXPECT_EQ(boxes[i].window, owner) << "owner of box " << i + 1;
  }
}

// The start is the length of the call log noted before an action, so just the boxes that followed
// it are returned.
std::vector<Call> BoxesSince(const std::vector<Call>& calls, std::size_t from) {
  std::vector<Call> out;
  for (std::size_t i = from; i < calls.size(); ++i)
    if (calls[i].op == "box") out.push_back(calls[i]);
  return out;
}

// The timer is started before the boxes open, so it can already tick while they are up, although
// Form1 is shown only after the fifth.
TEST_F(ShowTest, StartUpPlaysTheOpeningBeforeAnyWindowShowsThenShowsFormOneCentred) {
  startShow();
  ExpectBoxes(tk.boxes(), kOpening, /*owner=*/"");
  // This is the whole log from the very start, so an extra call anywhere fails the test too.
  EXPECT_EQ(tk.briefs(),
            (std::vector<std::string>{"createWindow Form1", "addPicture Form1", "addLabel Form1",
                                      "addButton Form1", "startTimer Form1", "box", "box", "box",
                                      "box", "box", "show Form1"}));
  EXPECT_EQ(tk.calls().back().placement, toolkit::Placement::Centred);
}

// Two rounds are needed because a screen is created on the first visit only. On the second, a
// click makes just two calls, such as "show Form2" and "hide Form1". Showing first means there is
// no moment between the screens with every window hidden.
TEST_F(ShowTest, ForwardButtonsShowTheNextScreenBeforeHidingTheirOwn) {
  startShow();
  const struct {
    const char* from;
    const char* to;
  } steps[] = {{"Form1", "Form2"}, {"Form2", "Form3"}, {"Form3", "Form4"}};
  for (int day = 0; day < 2; ++day) {
    for (const auto& step : steps) {
      const std::size_t from = tk.calls().size();
      tk.click(step.from, kCommand1);
      std::vector<std::string> expected;
      if (day == 0) {  // the first click loads the next screen
        expected = {std::string("createWindow ") + step.to, std::string("addPicture ") + step.to,
                    std::string("addLabel ") + step.to, std::string("addButton ") + step.to};
        // Form4 is the one screen with two buttons, yes and no.
        if (step.to == std::string("Form4")) expected.push_back("addButton Form4");
        expected.push_back(std::string("startTimer ") + step.to);
      }
      expected.push_back(std::string("show ") + step.to);
      expected.push_back(std::string("hide ") + step.from);
      EXPECT_EQ(tk.briefsSince(from), expected) << step.from << " on day " << day;
      EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{step.to});
    }
    // Yes on Form4 brings Form1 back, which is where the next round has to begin.
    tk.click("Form4", kCommand1);
  }
}

TEST_F(ShowTest, YesAdvancesHidesPlaysTheOpeningWithNoWindowUpThenShowsFormOne) {
  startShow();
  walkToQuestion();
  std::vector<std::vector<std::string>> visibleDuringBoxes;
  // Set after start-up, so the five boxes of the first opening are not recorded.
  tk.whileBoxOpen = [&](const Call&) { visibleDuringBoxes.push_back(tk.visibleWindows()); };
  const std::size_t from = tk.calls().size();

  tk.click("Form4", kCommand1);

  EXPECT_EQ(tk.briefsSince(from), (std::vector<std::string>{"hide Form4", "box", "box", "box",
                                                            "box", "box", "show Form1"}));
  ExpectBoxes(BoxesSince(tk.calls(), from), kOpening, "");
  // Five empty lists: at each of the five boxes not one window was visible.
  EXPECT_EQ(visibleDuringBoxes, std::vector<std::vector<std::string>>(5));
  // Only the first show centres Form1. Later ones leave it where the user may have dragged it.
  EXPECT_EQ(tk.calls().back().placement, toolkit::Placement::Kept);
  // The title changes at a tick, not at the click, so the new day can be seen only after one.
  // Index 1 is the second day.
  tk.tick("Form1");  // the day advanced before the boxes
  EXPECT_EQ(title("Form1"), kShow.standardTitles[1]);
}

TEST_F(ShowTest, TicksDuringTheOpeningBoxesRetitleTheHiddenScreens) {
  startShow();
  walkToQuestion();
  // Ticks from inside the box, while the click's handler has not returned yet. The new title is
  // there only if the day advances before the first box opens and hidden windows go on ticking.
  tk.whileBoxOpen = [&](const Call&) { tk.tickAll(); };
  tk.click("Form4", kCommand1);
  EXPECT_EQ(title("Form1"), kShow.standardTitles[1]);
  EXPECT_EQ(title("Form3"), kShow.standardTitles[1]);
  // The question screen takes its titles from a table of its own, by the same day index.
  EXPECT_EQ(title("Form4"), kShow.questionTitles[1]);
}

TEST_F(ShowTest, NoWarnsOverFormFourThenShowsTheBlackScreenThenHidesFormFour) {
  startShow();
  walkToQuestion();
  std::vector<std::string> visibleDuringWarning;
  // Each box would overwrite the last record, which is enough here since the warning is a single
  // box.
  tk.whileBoxOpen = [&](const Call&) { visibleDuringWarning = tk.visibleWindows(); };
  const std::size_t from = tk.calls().size();

  tk.click("Form4", kCommand2);

  // Form5 is created only once the warning has closed, and it covers the screen before Form4 goes,
  // so nothing behind them shows through in between.
  EXPECT_EQ(tk.briefsSince(from),
            (std::vector<std::string>{"box Form4", "createWindow Form5", "startTimer Form5",
                                      "show Form5", "hide Form4"}));
  ExpectBoxes(BoxesSince(tk.calls(), from), {kShow.warningBox}, "Form4");
  EXPECT_EQ(visibleDuringWarning, std::vector<std::string>{"Form4"});
  EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form5"});
  EXPECT_EQ(tk.window("Form5").intervalMs, kShow.screen("Form5").timerMs);
  // The answer no does not end the program by itself; that is left to the tick of Form5.
  EXPECT_FALSE(tk.ended());
}

TEST_F(ShowTest, BlackScreenIsABorderlessBlackMaximizedWindowWithoutTaskbarEntry) {
  startShow();
  walkToQuestion();
  tk.click("Form4", kCommand2);
  const toolkit::WindowLayout& layout = tk.window("Form5").layout;
  EXPECT_EQ(layout.border, toolkit::Border::None);
  EXPECT_TRUE(layout.maximized);
  EXPECT_TRUE(layout.blackBackground);
  EXPECT_FALSE(layout.taskbarEntry);
  EXPECT_FALSE(layout.programIcon);
  // The ordinary screens must differ from the black one in each of these points, so a layout
  // shared by mistake would be noticed.
  for (const char* screen : {"Form1", "Form2", "Form3", "Form4"}) {
    const toolkit::WindowLayout& show = tk.window(screen).layout;
    EXPECT_EQ(show.border, toolkit::Border::FixedSingle) << screen;
    EXPECT_TRUE(show.programIcon && show.taskbarEntry && !show.maximized) << screen;
  }
}

// The handler that opens the boxes is itself a timer's, and that timer can tick again while they
// are open.
TEST_F(ShowTest, TheBlackScreensTickHidesItShowsTheClosingPairAndEnds) {
  startShow();
  walkToQuestion();
  tk.click("Form4", kCommand2);
  std::vector<std::vector<std::string>> visibleDuringBoxes;
  tk.whileBoxOpen = [&](const Call&) {
    visibleDuringBoxes.push_back(tk.visibleWindows());
    // This ticks Form5 again inside its own tick. Without protection against that, each box would
    // open another pair and the count of two below would not hold.
    tk.tickAll();  // the timers keep running meanwhile: the pair must not open again
  };
  const std::size_t from = tk.calls().size();

  tk.tick("Form5");

  const std::vector<std::string> briefs = tk.briefsSince(from);
  // front() and back() on an empty list are undefined, so the test has to stop here in that case.
  ASSERT_FALSE(briefs.empty());
  EXPECT_EQ(briefs.front(), "hide Form5");
  EXPECT_EQ(briefs.back(), "end");
  ExpectBoxes(BoxesSince(tk.calls(), from), kClosing, "");
  EXPECT_EQ(visibleDuringBoxes, std::vector<std::vector<std::string>>(2));
  EXPECT_TRUE(tk.ended());
  // The end must be the planned one, with no failed operation reported.
  EXPECT_FALSE(tk.fatalOperation().has_value());
}

// Six runs cover the days after 0 to 5 yes answers. Each gets its own toolkit and show, so no
// state is carried from one run to the next.
TEST_F(ShowTest, NoNeverChangesTheDay) {
  for (int yesAnswers = 0; yesAnswers < 6; ++yesAnswers) {
    testing_support::ScriptedToolkit run;
    // Declared after the toolkit it refers to, so it is destroyed first.
    app::Show show(run);
    run.start([&] { show.Start(); });
    for (int day = 0; day < yesAnswers; ++day) {
      for (const char* screen : {"Form1", "Form2", "Form3", "Form4"}) run.click(screen, kCommand1);
    }
    for (const char* screen : {"Form1", "Form2", "Form3"}) run.click(screen, kCommand1);
    // Brings the title up to the current day before it is noted for comparison.
    run.tick("Form4");
    const std::u16string before = run.window("Form4").title;
    run.click("Form4", kCommand2);
    // The title follows the day only at a tick. Without this one the comparison would pass even if
    // the answer had moved the day on.
    run.tick("Form4");
    EXPECT_EQ(run.window("Form4").title, before) << "after " << yesAnswers << " yes answers";
  }
}

TEST_F(ShowTest, TheLabelTurnsToNextWeekOnTheFirstFridayWhileHiddenAndStaysSo) {
  const std::u16string& tomorrow = kShow.tomorrowText;
  const std::u16string& nextWeek = kShow.nextWeekText;
  startShow();
  // The days count from 0, so the yes at the end of the fourth round leads to day 4, the Friday.
  for (int day = 0; day < 4; ++day) {  // Monday to Thursday
    walkToQuestion();
    tk.tickAll();
    EXPECT_EQ(label("Form4"), tomorrow) << "day " << day;
    tk.click("Form4", kCommand1);
  }
  // Friday: Form4 is hidden and switches at its first tick.
  tk.tick("Form4");
  // Form1 is the visible window, so the label changed on a screen nobody sees at that moment.
  EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form1"});
  EXPECT_EQ(label("Form4"), nextWeek);
  // It keeps the text through the weekend and the next week, without setting it again.
  for (int day = 0; day < 8; ++day) {
    // The first round leads from day 4 to day 5 and the eighth to day 12, so the loop passes day
    // 11, the second Friday.
    playDayAnsweringYes();
    tk.tickAll();
    EXPECT_EQ(label("Form4"), nextWeek) << "day " << day + 5;
  }
  // Counts over the whole run: setting the text at every tick would leave the label right but make
  // this number far larger.
  std::size_t labelSets = 0;
  for (const Call& call : tk.calls()) labelSets += call.op == "setLabel";
  EXPECT_EQ(labelSets, 2u);  // the first and the second Friday
}

// Three days stay clear of Friday, when Form4's label changes and would no longer match the text
// in the data.
TEST_F(ShowTest, ScreensKeepTheirTextsAndLayoutEveryDay) {
  startShow();
  walkToQuestion();
  // Each screen's controls in layout order: a picture has no text.
  std::vector<std::pair<std::string, std::vector<std::u16string>>> expected;
  for (const char* screen : {"Form1", "Form2", "Form3", "Form4"}) {
    std::vector<std::u16string> texts;
    for (const showdata::Control& control : kShow.screen(screen).controls)
      texts.push_back(control.text);
    expected.emplace_back(screen, texts);
  }
  for (int day = 0; day < 3; ++day) {
    for (const auto& [screen, texts] : expected)
      EXPECT_EQ(tk.window(screen).texts, texts) << screen;
    // Goes once round, back to the question screen, so each screen is checked again after being
    // hidden and shown.
    tk.click("Form4", kCommand1);
    walkToQuestion();
  }
}

// Every screen as laid out, in twips: the window's client size, its controls in order with
// their place, size, tab index and picture, and its timer.
using Kind = testing_support::ScriptedToolkit::Kind;
using toolkit::Artwork;
struct ExpectedControl {
  Kind kind;
  int left, top, width, height;
  int tabIndex = -1;
  bool autoSize = false;
  Artwork artwork = Artwork::InfoBubble;
};
struct ExpectedScreen {
  std::string name;
  int clientWidth, clientHeight;
  int intervalMs;
  std::vector<ExpectedControl> controls;
  std::vector<int> buttonsInTabOrder;  // positions of the buttons, in the order Tab visits them
};

// Turns the data file's screen into the form in which the toolkit's record is compared.
ExpectedScreen Expected(const showdata::Screen& screen) {
  ExpectedScreen out{screen.name, screen.clientWidth, screen.clientHeight, screen.timerMs, {}, {}};
  std::vector<std::pair<int, int>> buttons;  // tab index, position
  for (const showdata::Control& c : screen.controls) {
    // A kind that is neither "picture" nor "label" counts as a button.
    const Kind kind = c.kind == "picture" ? Kind::Picture
                      : c.kind == "label" ? Kind::Label
                                          : Kind::Button;
    // Controls without a picture also get InfoBubble, and this value is compared for them too.
    const Artwork artwork =
        c.picture == "question-bubble" ? Artwork::QuestionBubble : Artwork::InfoBubble;
    // Must come before the push_back below: the size at this point is the position the control is
    // about to take.
    if (kind == Kind::Button)
      buttons.emplace_back(c.tabIndex, static_cast<int>(out.controls.size()));
    out.controls.push_back(
        {kind, c.left, c.top, c.width, c.height, c.tabIndex, c.autoSize, artwork});
  }
  // Pairs sort by tab index and then by position, so on a tie the earlier control comes first.
  // Buttons at 2 and 3 with tab indices 1 and 0 give the order 3, 2.
  std::sort(buttons.begin(), buttons.end());
  for (const auto& button : buttons) out.buttonsInTabOrder.push_back(button.second);
  return out;
}

// Built before any test runs, from kShow, which is defined further up and so is ready by then.
const std::vector<ExpectedScreen> kScreens = [] {
  std::vector<ExpectedScreen> screens;
  for (const showdata::Screen& screen : kShow.screens) screens.push_back(Expected(screen));
  return screens;
}();

TEST_F(ShowTest, EveryScreenIsBuiltAsLaidOut) {
  startShow();
  walkToQuestion();
  // The black screen is created only by this answer. Without it there would be no Form5 window to
  // compare.
  tk.click("Form4", kCommand2);
  for (const ExpectedScreen& expected : kScreens) {
    SCOPED_TRACE(expected.name);
    const auto& window = tk.window(expected.name);
    EXPECT_EQ(window.layout.clientWidth, expected.clientWidth);
    EXPECT_EQ(window.layout.clientHeight, expected.clientHeight);
    EXPECT_EQ(window.intervalMs, expected.intervalMs);
    // The loop indexes both lists by i, so a wrong count has to stop the test first.
    ASSERT_EQ(window.controls.size(), expected.controls.size());
    for (std::size_t i = 0; i < expected.controls.size(); ++i) {
      const auto& got = window.controls[i];
      const ExpectedControl& want = expected.controls[i];
      SCOPED_TRACE("control " + std::to_string(i));
      EXPECT_EQ(got.kind, want.kind);
      // The four numbers are compared as one list, so a failure prints the whole place and size
      // together.
      EXPECT_EQ((std::vector{got.left, got.top, got.width, got.height}),
                (std::vector{want.left, want.top, want.width, want.height}));
      EXPECT_EQ(got.tabIndex, want.tabIndex);
      EXPECT_EQ(got.autoSize, want.autoSize);
      EXPECT_EQ(got.artwork, want.artwork);
    }
  }
}

TEST_F(ShowTest, TabVisitsEachScreensButtonsInTheirTabOrder) {
  startShow();
  walkToQuestion();
  for (const ExpectedScreen& expected : kScreens) {
    // The black screen has no controls, and on this path its window was never created, so it must
    // be skipped before it is looked up.
    if (expected.controls.empty()) continue;
    const auto& controls = tk.window(expected.name).controls;
    // The order the toolkit gives the labels and buttons, of which only buttons take the focus.
    std::vector<int> positions, tabIndices;
    // Leaving out the pictures shifts the numbering, so each remaining control's original position
    // is kept beside its tab index. A picture, a label and two buttons give the positions {1, 2,
    // 3}.
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].kind == Kind::Picture) continue;
      positions.push_back(static_cast<int>(i));
      tabIndices.push_back(controls[i].tabIndex);
    }
    std::vector<int> buttons;
    // The order holds indices into the shortened list, which have to be mapped back: with those
    // positions, index 1 is the control at 2.
    for (const std::size_t at : toolkit::TabOrder(tabIndices)) {
      const int position = positions[at];
      // A label has a place in the tab order but is passed over, so only the buttons are compared.
      if (controls[static_cast<std::size_t>(position)].kind == Kind::Button)
        buttons.push_back(position);
    }
    EXPECT_EQ(buttons, expected.buttonsInTabOrder) << expected.name;
  }
}

}  // namespace
