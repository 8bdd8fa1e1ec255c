// What each press, click and key does, as both platforms ask it: sequences of records as a
// pump reads them, each with the route it must take.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/rules/InputArbiter.h"

namespace {

using toolkit::ClickBy;
using toolkit::FocusAt;
using toolkit::InputArbiter;
using toolkit::Key;
using toolkit::KeyOwner;
using toolkit::KeyStroke;
using toolkit::Landing;
using toolkit::OnBox;
using toolkit::OnScreen;
using toolkit::Press;
using toolkit::Route;

// A double click taller than wide: 2 pixels to either side, 5 above and below, 500 ms.
constexpr toolkit::DoubleClickSpan kSpan{500, 4, 10};

struct PressOn {
  Press press;
  Landing landing;
};
struct Release {};
struct Click {
  ClickBy by;
  Landing landing;
};
struct KeyOn {
  KeyStroke stroke;
  std::optional<FocusAt> screen;
};
struct BoxOpens {
  toolkit::Opening opening{};
};
struct BoxAnswered {};
struct ScreenShown {
  toolkit::Opening opening;
};
struct ClosePosted {
  bool altDown;
};
using Record =
    std::variant<PressOn, Release, Click, KeyOn, BoxOpens, BoxAnswered, ScreenShown, ClosePosted>;

struct Step {
  const char* what;
  Record record;
  Route route = Route::Drop;  // what the verdict says; none for a release or a box opening
  std::size_t focus = 0;      // MoveFocus: where to
};

void ExpectPlayed(const std::vector<Step>& steps) {
  InputArbiter arbiter;
  arbiter.setSpan(kSpan);
  for (const Step& step : steps) {
    std::optional<toolkit::Verdict> verdict;
    if (const auto* press = std::get_if<PressOn>(&step.record))
      verdict = arbiter.press(press->press, press->landing);
    else if (std::holds_alternative<Release>(step.record))
      arbiter.release();
    else if (const auto* click = std::get_if<Click>(&step.record))
      verdict = arbiter.click(click->by, click->landing);
    else if (const auto* key = std::get_if<KeyOn>(&step.record))
      verdict = arbiter.key(key->stroke, key->screen);
    else if (const auto* box = std::get_if<BoxOpens>(&step.record))
      arbiter.boxOpened(box->opening);
    else if (const auto* shown = std::get_if<ScreenShown>(&step.record))
      arbiter.screenShown(shown->opening);
    else if (const auto* close = std::get_if<ClosePosted>(&step.record))
      verdict = arbiter.closePosted(close->altDown);
    else
      verdict = arbiter.boxAnswered();
    if (!verdict) continue;
    EXPECT_EQ(verdict->route, step.route) << step.what;
    if (step.route == Route::MoveFocus) {
      EXPECT_EQ(verdict->focus, step.focus) << step.what;
    }
  }
}

// Form1 shown at 900 ms, Form2 at 1250 ms (Wine shows it late, after the press is read).
constexpr Landing kForm1 = OnScreen(true, 900);
constexpr Landing kForm2 = OnScreen(true, 1250);

TEST(InputArbiter, APressMadeBeforeItsScreensShowIsDroppedAndStartsNoDoubleClick) {
  ExpectPlayed({
      {"the first click on Form1's button", PressOn{{1000, 300, 200}, kForm1}, Route::ToScreen},
      {"its click moves the show on", Click{ClickBy::Button, kForm1}, Route::ToControl},
      {"released", Release{}},
      {"a press far away, made before Form2 showed", PressOn{{1200, 600, 400}, kForm2}},
      {"released", Release{}},
      {"then the second click of the first, 1 px right and 4 down",
       PressOn{{1300, 301, 204}, kForm2}},
      {"released", Release{}},
      {"a press once the double-click time is up", PressOn{{1600, 300, 200}, kForm2},
       Route::ToScreen},
  });
}

// A single press on a screen shown at `shownAt`, made at `pressedAt`.
TEST(InputArbiter, APressWithinFiveSecondsBeforeTheShowGoesNowhere) {
  const struct {
    const char* what;
    bool shown;
    std::optional<std::uint32_t> shownAt;
    std::uint32_t pressedAt;
    Route route;
  } cases[] = {
      {"1 ms before the show", true, 7000, 6999, Route::Drop},
      {"5 s before", true, 7000, 2000, Route::Drop},
      {"5001 ms before: no press of a double click", true, 7000, 1999, Route::ToScreen},
      {"in the same millisecond", true, 7000, 7000, Route::ToScreen},
      {"after the show", true, 7000, 7300, Route::ToScreen},
      {"before a show across the tick count's wrap", true, 0x40, 0xFFFFFF80u, Route::Drop},
      {"on a screen never shown before", true, std::nullopt, 7000, Route::ToScreen},
      {"on a hidden screen", false, 7000, 7300, Route::Drop},
  };
  for (const auto& c : cases) {
    InputArbiter arbiter;
    EXPECT_EQ(arbiter.press({c.pressedAt, 10, 10}, OnScreen(c.shown, c.shownAt)).route, c.route)
        << c.what;
  }
}

TEST(InputArbiter, TheSecondClickOfTheClickThatOpenedABoxAnswersNothing) {
  ExpectPlayed({
      {"no on Form4", PressOn{{1000, 300, 200}, kForm1}, Route::ToScreen},
      {"its click", Click{ClickBy::Button, kForm1}, Route::ToControl},
      {"the warning opens", BoxOpens{}},
      {"the second click lands on the box, 2 px left and 5 up", PressOn{{1150, 298, 195}, OnBox()}},
      {"a press after the time answers it", PressOn{{1600, 298, 195}, OnBox()}, Route::ToBox},
      {"answered", BoxAnswered{}, Route::ToScreen},
      {"a press on the screen at once is a first click", PressOn{{1650, 298, 195}, kForm1},
       Route::ToScreen},
  });
  ExpectPlayed({
      {"a press 3 px right of the first is no second click", PressOn{{1000, 300, 200}, kForm1},
       Route::ToScreen},
      {"its click", Click{ClickBy::Button, kForm1}, Route::ToControl},
      {"a box opens", BoxOpens{}},
      {"3 px right", PressOn{{1100, 303, 200}, OnBox()}, Route::ToBox},
  });
}

TEST(InputArbiter, WhileABoxIsOpenTheScreensTakeNoPressClickOrKey) {
  const KeyStroke enter{Key::Enter};
  ExpectPlayed({
      {"a box opens", BoxOpens{}},
      {"a press on the screen behind it", PressOn{{1000, 50, 50}, kForm1}},
      {"a click sent to a button behind it", Click{ClickBy::Button, kForm1}},
      {"Enter, with a screen in front", KeyOn{enter, FocusAt{0, 1}}, Route::AnswerBox},
      {"a box opened inside it", BoxOpens{}},
      {"the inner box answered", BoxAnswered{}, Route::ToScreen},
      {"a click still goes nowhere", Click{ClickBy::Key, kForm1}},
      {"the outer box answered", BoxAnswered{}, Route::ToScreen},
      {"a click on the screen now", Click{ClickBy::Key, kForm1}, Route::ToControl},
      {"a click on a hidden screen", Click{ClickBy::Button, OnScreen(false, 900)}},
      {"a press on a box while none is open", PressOn{{5000, 50, 50}, OnBox()}},
  });
}

// Enter's click is no press's: the press still down is not the one that changed the screen.
TEST(InputArbiter, AClickMadeWithEnterMakesNoPressTheFirstOfADoubleClick) {
  ExpectPlayed({
      {"a press on a label", PressOn{{1000, 50, 50}, kForm1}, Route::ToScreen},
      {"Enter's click while it is down", Click{ClickBy::Key, kForm1}, Route::ToControl},
      {"released", Release{}},
      {"a press there at once", PressOn{{1100, 50, 50}, kForm1}, Route::ToScreen},
  });
}

TEST(InputArbiter, EachKeyGoesToTheBoxOrTheScreenInFrontAsTheKeyRulesSay) {
  const FocusAt secondOfThree{1, 3};
  const auto on = [](Key key, bool shift = false, bool repeated = false,
                     KeyOwner owner = KeyOwner::Program, bool character = false) {
    return KeyStroke{key, shift, repeated, owner, character};
  };
  const struct {
    const char* what;
    bool boxOpen;
    std::optional<FocusAt> screen;
    KeyStroke stroke;
    Route route;
    std::size_t focus;
  } cases[] = {
      {"Tab", false, secondOfThree, on(Key::Tab), Route::MoveFocus, 2},
      {"Shift+Tab", false, secondOfThree, on(Key::Tab, true), Route::MoveFocus, 0},
      {"Down, held", false, secondOfThree, on(Key::Down, false, true), Route::MoveFocus, 2},
      {"Left from the first wraps", false, FocusAt{0, 3}, on(Key::Left), Route::MoveFocus, 2},
      {"Tab off every button: the first", false, FocusAt{3, 3}, on(Key::Tab), Route::MoveFocus, 0},
      {"Tab with no button", false, FocusAt{0, 0}, on(Key::Tab), Route::Drop, 0},
      {"Space", false, secondOfThree, on(Key::Space), Route::PressFocused, 0},
      {"Enter, held", false, secondOfThree, on(Key::Enter, false, true), Route::Drop, 0},
      {"Esc", false, secondOfThree, on(Key::Escape), Route::ToScreen, 0},
      {"a letter, held", false, secondOfThree, on(Key::Other, false, true), Route::Drop, 0},
      {"Alt+F4", false, secondOfThree, on(Key::Other, false, false, KeyOwner::System),
       Route::ToScreen, 0},
      {"Alt+F4, held", false, secondOfThree, on(Key::Other, false, true, KeyOwner::System),
       Route::Drop, 0},
      {"a character, held", false, secondOfThree,
       on(Key::Other, false, true, KeyOwner::Program, true), Route::ToScreen, 0},
      {"no screen in front", false, std::nullopt, on(Key::Enter), Route::Drop, 0},
      {"Enter on a box", true, secondOfThree, on(Key::Enter), Route::AnswerBox, 0},
      {"Esc on a box", true, std::nullopt, on(Key::Escape), Route::AnswerBox, 0},
      {"Tab on a box", true, std::nullopt, on(Key::Tab), Route::ToBox, 0},
      {"Space, held, on a box", true, std::nullopt, on(Key::Space, false, true), Route::Drop, 0},
      {"Alt+F4 on a box", true, std::nullopt, on(Key::Other, false, false, KeyOwner::System),
       Route::ToBox, 0},
      {"Alt+F4, held, on a box", true, std::nullopt, on(Key::Other, false, true, KeyOwner::System),
       Route::Drop, 0},
  };
  for (const auto& c : cases) {
    InputArbiter arbiter;
    if (c.boxOpen) arbiter.boxOpened();
    const toolkit::Verdict verdict = arbiter.key(c.stroke, c.screen);
    EXPECT_EQ(verdict.route, c.route) << c.what;
    if (c.route == Route::MoveFocus) {
      EXPECT_EQ(verdict.focus, c.focus) << c.what;
    }
  }
}

TEST(InputArbiter, AKeyHeldAcrossABoxOpeningAnswersNoBoxAndPressesNothingAfter) {
  const FocusAt firstOfTwo{0, 2};
  ExpectPlayed({
      {"Enter presses no on Form4", KeyOn{{Key::Enter}, firstOfTwo}, Route::PressFocused},
      {"the warning opens under it", BoxOpens{}},
      {"Enter's repeat", KeyOn{{Key::Enter, false, true}, std::nullopt}},
      {"and again", KeyOn{{Key::Enter, false, true}, firstOfTwo}},
      {"Enter pressed again answers", KeyOn{{Key::Enter}, std::nullopt}, Route::AnswerBox},
      {"answered", BoxAnswered{}, Route::ToScreen},
      {"its repeat on the screen after", KeyOn{{Key::Enter, false, true}, firstOfTwo}},
      {"Tab, held, still moves the focus", KeyOn{{Key::Tab, false, true}, firstOfTwo},
       Route::MoveFocus, 1},
  });
}

TEST(InputArbiter, WhatTheUserDidQuickensThePaceABoxsAnswerIncluded) {
  InputArbiter arbiter;
  EXPECT_TRUE(arbiter.press({1000, 5, 5}, kForm1).quickensPace);
  EXPECT_TRUE(arbiter.press({1100, 5, 5}, OnScreen(false, 900)).quickensPace) << "dropped too";
  EXPECT_TRUE(arbiter.click(ClickBy::Key, kForm1).quickensPace);
  EXPECT_TRUE(arbiter.key({Key::Other}, FocusAt{0, 1}).quickensPace);
  arbiter.boxOpened();
  EXPECT_TRUE(arbiter.key({Key::Enter, false, true}, std::nullopt).quickensPace);
  EXPECT_TRUE(arbiter.boxAnswered().quickensPace);
  EXPECT_TRUE(InputArbiter::Seen(toolkit::Activity::Key).quickensPace);
  EXPECT_FALSE(InputArbiter::Seen(toolkit::Activity::PointerMove).quickensPace);
  EXPECT_FALSE(InputArbiter::Seen(toolkit::Activity::Other).quickensPace);
}

TEST(InputArbiter, ACloseRequestReachesTheScreenOnlyWhileNoBoxIsOpen) {
  using toolkit::CloseOutcome;
  using toolkit::CloseRequest;
  InputArbiter arbiter;
  EXPECT_EQ(arbiter.closeRequest(CloseRequest::Window, true, true), CloseOutcome::ToScreen);
  EXPECT_EQ(arbiter.closeRequest(CloseRequest::Window, false, true), CloseOutcome::Refused);
  arbiter.boxOpened();
  arbiter.boxOpened();
  arbiter.boxAnswered();
  EXPECT_EQ(arbiter.closeRequest(CloseRequest::Window, true, true), CloseOutcome::Refused)
      << "the outer box is still open";
  EXPECT_EQ(arbiter.closeRequest(CloseRequest::SessionEnd, true, false), CloseOutcome::EndsProgram);
  arbiter.boxAnswered();
  EXPECT_EQ(arbiter.closeRequest(CloseRequest::Window, true, true), CloseOutcome::ToScreen);
}

// A window manager's Close for each repeat of a held Alt+F4 (a close request posted while Alt
// is down) is weighed on the window in front: the innermost box, else the screen shown last,
// each from its own opening, with the presses of Alt and F4 that reached it since.
TEST(InputArbiter, AHeldAltF4sRepeatClosesNothingThatOpenedUnderIt) {
  // Alt and F4 going down at a time, and their repeats.
  const auto alt = [](std::uint32_t at, bool repeated = false) {
    return KeyOn{{Key::Other, false, repeated, KeyOwner::System, false, true, at}, FocusAt{0, 1}};
  };
  const auto f4OnBox = [](std::uint32_t at) {
    return KeyOn{{Key::Other, false, false, KeyOwner::System, false, true, at}, std::nullopt};
  };
  const toolkit::Opening held{true, 5000}, up{false, 5000};
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"a screen shown under the keys held over from the one before",
       {{"shown", ScreenShown{held}},
        {"repeat", ClosePosted{true}},
        {"Alt's own repeat, which goes nowhere", alt(5100, true), Route::Drop},
        {"repeat after it", ClosePosted{true}},
        {"Alt up: the close box", ClosePosted{false}, Route::ToScreen}}},
      {"a screen shown with Alt up, then Alt+F4 pressed on it",
       {{"shown", ScreenShown{up}},
        {"Alt pressed", alt(5300), Route::ToScreen},
        {"its close", ClosePosted{true}, Route::ToScreen}}},
      {"Alt pressed before the showing, read after it",
       {{"shown", ScreenShown{up}},
        {"Alt, from 4990", alt(4990), Route::ToScreen},
        {"repeat", ClosePosted{true}}}},
      {"a box opening under the keys, over a screen shown with them up",
       {{"shown", ScreenShown{up}},
        {"opens", BoxOpens{{true, 7000}}},
        {"repeat", ClosePosted{true}},
        {"pressed again on the box", f4OnBox(7400), Route::ToBox},
        {"its close", ClosePosted{true}, Route::ToBox},
        {"answered", BoxAnswered{}, Route::ToScreen},
        {"the screen's own: Alt was up at its showing", ClosePosted{true}, Route::ToScreen}}},
      {"the box's presses are its own, not the screen's below",
       {{"shown", ScreenShown{held}},
        {"opens", BoxOpens{{true, 6000}}},
        {"pressed again on the box", f4OnBox(6500), Route::ToBox},
        {"its close", ClosePosted{true}, Route::ToBox},
        {"answered", BoxAnswered{}, Route::ToScreen},
        {"the repeat on the screen", ClosePosted{true}}}},
      {"a box inside a box",
       {{"outer opens, Alt up", BoxOpens{{false, 7000}}},
        {"inner opens, Alt held", BoxOpens{{true, 7200}}},
        {"repeat", ClosePosted{true}},
        {"inner answered", BoxAnswered{}, Route::ToScreen},
        {"the outer's: Alt was up at its opening", ClosePosted{true}, Route::ToBox}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPlayed(c.steps);
  }
}

}  // namespace
