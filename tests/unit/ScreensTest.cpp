// The screens' handlers: the order of their calls, the boxes, the labels.
#include <gtest/gtest.h>

#include "tests/unit/ShowFixture.h"
#include "toolkit/rules/TabOrder.h"

namespace {

using testing_support::Call;
using testing_support::kCommand1;
using testing_support::kCommand2;
using testing_support::ShowTest;

struct ExpectedBox {
  std::u16string text;
  std::u16string title;
  unsigned style;
};

// The opening of every show day, written out with the code points of its punctuation.
const std::u16string kPi = u"\u3000\u3000\u3000\u3000 ぴ";
const std::vector<ExpectedBox> kOpening = {
    {kPi, u"時報", 112},
    {kPi, u"時報", 112},
    {kPi, u"時報", 112},
    {u"\u3000\u3000ぴ\uFF5E\uFF5Eん\uFF01", u"時報", 112},
    {u"たったたたららん\u266A\r\n\uFF08いつものテーマ\uFF09", u"今日も始まりました\uFF01", 64},
};
const ExpectedBox kWarning = {u"ハードディスクを初期化します", u"警告", 16};
const std::vector<ExpectedBox> kClosing = {
    {u"ってゆうのはウソ\uFF01\r\n\r\nノリ良く行きましょう\uFF01\uFF08謎\uFF09",
     u"ゴメンネ\uFF01(^^;", 64},
    {u"制作\u30FB著作\r\n\r\n"
     u"\uFF31\uFF35\uFF29\uFF2D\uFF22\uFF21\uFF2C\uFF34\uFF08仮\uFF09",
     u"おしまい", 64},
};

void ExpectBoxes(const std::vector<Call>& boxes, const std::vector<ExpectedBox>& expected,
                 const std::string& owner) {
  ASSERT_EQ(boxes.size(), expected.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].text, expected[i].text) << "box " << i + 1;
    EXPECT_EQ(boxes[i].title, expected[i].title) << "box " << i + 1;
    EXPECT_EQ(boxes[i].style, expected[i].style) << "box " << i + 1;
    EXPECT_EQ(boxes[i].window, owner) << "owner of box " << i + 1;
  }
}

std::vector<Call> BoxesSince(const std::vector<Call>& calls, std::size_t from) {
  std::vector<Call> out;
  for (std::size_t i = from; i < calls.size(); ++i)
    if (calls[i].op == "box") out.push_back(calls[i]);
  return out;
}

TEST_F(ShowTest, StartUpPlaysTheOpeningBeforeAnyWindowShowsThenShowsFormOneCentred) {
  startShow();
  ExpectBoxes(tk.boxes(), kOpening, /*owner=*/"");
  EXPECT_EQ(tk.briefs(),
            (std::vector<std::string>{"createWindow Form1", "addPicture Form1", "addLabel Form1",
                                      "addButton Form1", "startTimer Form1", "box", "box", "box",
                                      "box", "box", "show Form1"}));
  EXPECT_EQ(tk.calls().back().placement, toolkit::Placement::Centred);
}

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
        if (step.to == std::string("Form4")) expected.push_back("addButton Form4");
        expected.push_back(std::string("startTimer ") + step.to);
      }
      expected.push_back(std::string("show ") + step.to);
      expected.push_back(std::string("hide ") + step.from);
      EXPECT_EQ(tk.briefsSince(from), expected) << step.from << " on day " << day;
      EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{step.to});
    }
    tk.click("Form4", kCommand1);
  }
}

TEST_F(ShowTest, YesAdvancesHidesPlaysTheOpeningWithNoWindowUpThenShowsFormOne) {
  startShow();
  walkToQuestion();
  std::vector<std::vector<std::string>> visibleDuringBoxes;
  tk.whileBoxOpen = [&](const Call&) { visibleDuringBoxes.push_back(tk.visibleWindows()); };
  const std::size_t from = tk.calls().size();

  tk.click("Form4", kCommand1);

  EXPECT_EQ(tk.briefsSince(from), (std::vector<std::string>{"hide Form4", "box", "box", "box",
                                                            "box", "box", "show Form1"}));
  ExpectBoxes(BoxesSince(tk.calls(), from), kOpening, "");
  EXPECT_EQ(visibleDuringBoxes, std::vector<std::vector<std::string>>(5));
  EXPECT_EQ(tk.calls().back().placement, toolkit::Placement::Kept);
  tk.tick("Form1");  // the day advanced before the boxes
  EXPECT_EQ(title("Form1"), u"ぽにゃら\uFF1F\uFF01\uFF08火\uFF09");
}

TEST_F(ShowTest, TicksDuringTheOpeningBoxesRetitleTheHiddenScreens) {
  startShow();
  walkToQuestion();
  tk.whileBoxOpen = [&](const Call&) { tk.tickAll(); };
  tk.click("Form4", kCommand1);
  EXPECT_EQ(title("Form1"), u"ぽにゃら\uFF1F\uFF01\uFF08火\uFF09");
  EXPECT_EQ(title("Form3"), u"ぽにゃら\uFF1F\uFF01\uFF08火\uFF09");
  EXPECT_EQ(title("Form4"), u"ぽにゃら\uFF1F!(火)");
}

TEST_F(ShowTest, NoWarnsOverFormFourThenShowsTheBlackScreenThenHidesFormFour) {
  startShow();
  walkToQuestion();
  std::vector<std::string> visibleDuringWarning;
  tk.whileBoxOpen = [&](const Call&) { visibleDuringWarning = tk.visibleWindows(); };
  const std::size_t from = tk.calls().size();

  tk.click("Form4", kCommand2);

  EXPECT_EQ(tk.briefsSince(from),
            (std::vector<std::string>{"box Form4", "createWindow Form5", "startTimer Form5",
                                      "show Form5", "hide Form4"}));
  ExpectBoxes(BoxesSince(tk.calls(), from), {kWarning}, "Form4");
  EXPECT_EQ(visibleDuringWarning, std::vector<std::string>{"Form4"});
  EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form5"});
  EXPECT_EQ(tk.window("Form5").intervalMs, 3500);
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
  for (const char* screen : {"Form1", "Form2", "Form3", "Form4"}) {
    const toolkit::WindowLayout& show = tk.window(screen).layout;
    EXPECT_EQ(show.border, toolkit::Border::FixedSingle) << screen;
    EXPECT_TRUE(show.programIcon && show.taskbarEntry && !show.maximized) << screen;
  }
}

TEST_F(ShowTest, TheBlackScreensTickHidesItShowsTheClosingPairAndEnds) {
  startShow();
  walkToQuestion();
  tk.click("Form4", kCommand2);
  std::vector<std::vector<std::string>> visibleDuringBoxes;
  tk.whileBoxOpen = [&](const Call&) {
    visibleDuringBoxes.push_back(tk.visibleWindows());
    tk.tickAll();  // the timers keep running meanwhile: the pair must not open again
  };
  const std::size_t from = tk.calls().size();

  tk.tick("Form5");

  const std::vector<std::string> briefs = tk.briefsSince(from);
  ASSERT_FALSE(briefs.empty());
  EXPECT_EQ(briefs.front(), "hide Form5");
  EXPECT_EQ(briefs.back(), "end");
  ExpectBoxes(BoxesSince(tk.calls(), from), kClosing, "");
  EXPECT_EQ(visibleDuringBoxes, std::vector<std::vector<std::string>>(2));
  EXPECT_TRUE(tk.ended());
  EXPECT_FALSE(tk.fatalOperation().has_value());
}

TEST_F(ShowTest, NoNeverChangesTheDay) {
  for (int yesAnswers = 0; yesAnswers < 6; ++yesAnswers) {
    testing_support::ScriptedToolkit run;
    app::Show show(run);
    run.start([&] { show.Start(); });
    for (int day = 0; day < yesAnswers; ++day) {
      for (const char* screen : {"Form1", "Form2", "Form3", "Form4"}) run.click(screen, kCommand1);
    }
    for (const char* screen : {"Form1", "Form2", "Form3"}) run.click(screen, kCommand1);
    run.tick("Form4");
    const std::u16string before = run.window("Form4").title;
    run.click("Form4", kCommand2);
    run.tick("Form4");
    EXPECT_EQ(run.window("Form4").title, before) << "after " << yesAnswers << " yes answers";
  }
}

TEST_F(ShowTest, TheLabelTurnsToNextWeekOnTheFirstFridayWhileHiddenAndStaysSo) {
  const std::u16string tomorrow = u"それじゃあ\u3001明日もまた見てくれるかな\uFF1F";
  const std::u16string nextWeek = u"それじゃあ\u3001来週もまた見てくれるかな\uFF1F";
  startShow();
  for (int day = 0; day < 4; ++day) {  // Monday to Thursday
    walkToQuestion();
    tk.tickAll();
    EXPECT_EQ(label("Form4"), tomorrow) << "day " << day;
    tk.click("Form4", kCommand1);
  }
  // Friday: Form4 is hidden and switches at its first tick.
  tk.tick("Form4");
  EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form1"});
  EXPECT_EQ(label("Form4"), nextWeek);
  // It keeps the text through the weekend and the next week, without setting it again.
  for (int day = 0; day < 8; ++day) {
    playDayAnsweringYes();
    tk.tickAll();
    EXPECT_EQ(label("Form4"), nextWeek) << "day " << day + 5;
  }
  std::size_t labelSets = 0;
  for (const Call& call : tk.calls()) labelSets += call.op == "setLabel";
  EXPECT_EQ(labelSets, 2u);  // the first and the second Friday
}

TEST_F(ShowTest, ScreensKeepTheirTextsAndLayoutEveryDay) {
  startShow();
  walkToQuestion();
  const struct {
    const char* screen;
    std::vector<std::u16string> texts;  // Image1, Label1, Command1[, Command2]
  } expected[] = {
      {"Form1", {u"", u"こんにちわっ \uFF01", u"こんにちはー\uFF01"}},
      {"Form2", {u"", u"いや\uFF5E\u3001今日も暑いねぇ", u"そうですねっ\uFF01(Y)"}},
      {"Form3",
       {u"", u"今日で\uFF11\uFF10\uFF10日連続真夏日だってね", u"そうですねっ\uFF01\uFF08Y\uFF09"}},
      {"Form4",
       {u"", u"それじゃあ\u3001明日もまた見てくれるかな\uFF1F",
        u"ぽにゃら\u30FC\uFF01\uFF08Y\uFF09", u"ぺけにゃら\u30FC\uFF01\uFF08N\uFF09"}},
  };
  for (int day = 0; day < 3; ++day) {
    for (const auto& e : expected) EXPECT_EQ(tk.window(e.screen).texts, e.texts) << e.screen;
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
  const char* name;
  int clientWidth, clientHeight;
  int intervalMs;
  std::vector<ExpectedControl> controls;
  std::vector<int> buttonsInTabOrder;  // positions of the buttons, in the order Tab visits them
};
const ExpectedScreen kScreens[] = {
    {"Form1",
     2970,
     1335,
     1,
     {{Kind::Picture, 0, 0, 675, 690},
      {Kind::Label, 840, 360, 1215, 180, 1, true},
      {Kind::Button, 720, 840, 1575, 375, 0}},
     {kCommand1}},
    {"Form2",
     3030,
     1380,
     1,
     {{Kind::Picture, 0, 0, 765, 660, -1, false, Artwork::QuestionBubble},
      {Kind::Label, 840, 360, 1815, 180, 1, true},
      {Kind::Button, 720, 840, 1575, 375, 0}},
     {kCommand1}},
    {"Form3",
     3780,
     1350,
     1,
     {{Kind::Picture, 0, 0, 765, 660, -1, false, Artwork::QuestionBubble},
      {Kind::Label, 840, 360, 2625, 180, 0, true},
      {Kind::Button, 1080, 840, 1575, 375, 1}},
     {kCommand1}},
    {"Form4",
     4335,
     1350,
     1,
     {{Kind::Picture, 0, 0, 765, 660, -1, false, Artwork::QuestionBubble},
      {Kind::Label, 840, 360, 3060, 180, 0, true},
      {Kind::Button, 600, 840, 1455, 375, 1},
      {Kind::Button, 2400, 840, 1455, 375, 2}},
     {kCommand1, kCommand2}},
    {"Form5", 17190, 12585, 3500, {}, {}},
};

TEST_F(ShowTest, EveryScreenIsBuiltAsLaidOut) {
  startShow();
  walkToQuestion();
  tk.click("Form4", kCommand2);
  for (const ExpectedScreen& expected : kScreens) {
    SCOPED_TRACE(expected.name);
    const auto& window = tk.window(expected.name);
    EXPECT_EQ(window.layout.clientWidth, expected.clientWidth);
    EXPECT_EQ(window.layout.clientHeight, expected.clientHeight);
    EXPECT_EQ(window.intervalMs, expected.intervalMs);
    ASSERT_EQ(window.controls.size(), expected.controls.size());
    for (std::size_t i = 0; i < expected.controls.size(); ++i) {
      const auto& got = window.controls[i];
      const ExpectedControl& want = expected.controls[i];
      SCOPED_TRACE("control " + std::to_string(i));
      EXPECT_EQ(got.kind, want.kind);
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
    if (expected.controls.empty()) continue;
    const auto& controls = tk.window(expected.name).controls;
    // The order the toolkit gives the labels and buttons, of which only buttons take the focus.
    std::vector<int> positions, tabIndices;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].kind == Kind::Picture) continue;
      positions.push_back(static_cast<int>(i));
      tabIndices.push_back(controls[i].tabIndex);
    }
    std::vector<int> buttons;
    for (const std::size_t at : toolkit::TabOrder(tabIndices)) {
      const int position = positions[at];
      if (controls[static_cast<std::size_t>(position)].kind == Kind::Button)
        buttons.push_back(position);
    }
    EXPECT_EQ(buttons, expected.buttonsInTabOrder) << expected.name;
  }
}

}  // namespace
