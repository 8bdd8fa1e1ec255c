// The keyboard on screens and message boxes.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "toolkit/rules/Keys.h"

namespace {

using toolkit::Key;
using toolkit::KeyAction;
using toolkit::KeyOwner;
using toolkit::KeyTarget;

TEST(KeysTest, ScreenKeysMoveTheFocusOrPressAndLettersAndEscDoNothing) {
  struct Case {
    Key key;
    bool shift, repeated;
    KeyAction action;
  };
  const Case cases[] = {
      {Key::Tab, false, false, KeyAction::FocusNext},
      {Key::Tab, true, false, KeyAction::FocusPrevious},
      {Key::Tab, false, true, KeyAction::FocusNext},
      {Key::Enter, false, false, KeyAction::Press},
      {Key::Space, false, false, KeyAction::Press},
      {Key::Space, true, false, KeyAction::Press},
      {Key::Enter, false, true, KeyAction::None},
      {Key::Space, false, true, KeyAction::None},
      {Key::Escape, false, false, KeyAction::None},
      {Key::Other, false, false, KeyAction::None},  // Y, N and every other key
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::ScreenKeyAction(c.key, c.shift, c.repeated), c.action)
        << static_cast<int>(c.key) << " shift " << c.shift << " repeated " << c.repeated;
}

TEST(KeysTest, EnterSpaceAndEscAnswerAnOkBox) {
  struct Case {
    Key key;
    bool answers;
  };
  const Case cases[] = {
      {Key::Enter, true}, {Key::Space, true},  {Key::Escape, true},
      {Key::Tab, false},  {Key::Other, false}, {Key::Right, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::KeyAnswersBox(c.key), c.answers) << static_cast<int>(c.key);
}

TEST(KeysTest, TabOrderWrapsRoundAtBothEnds) {
  struct Case {
    std::size_t current, count;
    bool backwards;
    std::size_t next;
  };
  const Case cases[] = {
      {0, 2, false, 1}, {1, 2, false, 0}, {0, 2, true, 1},  {1, 2, true, 0},
      {0, 1, false, 0}, {0, 1, true, 0},  {2, 3, false, 0}, {0, 3, true, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::NextInTabOrder(c.current, c.count, c.backwards), c.next)
        << c.current << " of " << c.count << (c.backwards ? " back" : " on");
}

// The focus among a screen's buttons, in tab order, for each key that moves it: one
// button keeps it, two swap it, three show the wrap at either end.
TEST(KeysTest, TabShiftTabAndTheArrowsMoveTheFocusAmongTheButtonsRoundAndRound) {
  struct Case {
    Key key;
    bool shift;
    std::size_t buttons, from, to;
  };
  const Case cases[] = {
      {Key::Tab, false, 1, 0, 0},   {Key::Tab, true, 1, 0, 0},    {Key::Right, false, 1, 0, 0},
      {Key::Down, false, 1, 0, 0},  {Key::Left, false, 1, 0, 0},  {Key::Up, false, 1, 0, 0},
      {Key::Tab, false, 2, 0, 1},   {Key::Tab, false, 2, 1, 0},   {Key::Tab, true, 2, 0, 1},
      {Key::Tab, true, 2, 1, 0},    {Key::Right, false, 2, 0, 1}, {Key::Right, false, 2, 1, 0},
      {Key::Down, false, 2, 0, 1},  {Key::Down, false, 2, 1, 0},  {Key::Left, false, 2, 0, 1},
      {Key::Left, false, 2, 1, 0},  {Key::Up, false, 2, 0, 1},    {Key::Up, false, 2, 1, 0},
      {Key::Right, true, 2, 0, 1},  {Key::Tab, false, 3, 2, 0},   {Key::Tab, true, 3, 0, 2},
      {Key::Down, false, 3, 1, 2},  {Key::Up, false, 3, 1, 0},    {Key::Left, false, 3, 0, 2},
      {Key::Enter, false, 2, 1, 1}, {Key::Space, false, 2, 1, 1}, {Key::Escape, false, 2, 1, 1},
      {Key::Other, false, 2, 0, 0},
  };
  for (const Case& c : cases) {
    const KeyAction action = toolkit::ScreenKeyAction(c.key, c.shift, false);
    EXPECT_EQ(toolkit::FocusAfter(action, c.from, c.buttons), c.to)
        << "key " << static_cast<int>(c.key) << (c.shift ? " with shift" : "") << " from " << c.from
        << " of " << c.buttons;
  }
}

// Tab round a screen of a picture, labels and buttons, as the platform builds its tab
// order from the controls that take the focus: it visits the buttons alone.
TEST(KeysTest, TabVisitsAScreensButtonsAndNeverItsPictureOrLabels) {
  using toolkit::ControlKind;
  const ControlKind controls[] = {ControlKind::Picture, ControlKind::Label, ControlKind::Button,
                                  ControlKind::Label, ControlKind::Button};
  std::vector<std::size_t> order;  // positions of the controls in the focus's round
  for (std::size_t i = 0; i < std::size(controls); ++i)
    if (toolkit::TakesFocus(controls[i])) order.push_back(i);
  std::vector<std::size_t> visited;
  std::size_t focus = 0;
  for (int tab = 0; tab < 4; ++tab) {
    focus =
        toolkit::FocusAfter(toolkit::ScreenKeyAction(Key::Tab, false, false), focus, order.size());
    visited.push_back(order.at(focus));
  }
  EXPECT_EQ(visited, (std::vector<std::size_t>{4, 2, 4, 2}));
}

// A window with no button: the focus keys move nothing, and nothing divides by none.
TEST(KeysTest, OnAWindowWithoutButtonsTheFocusKeysMoveNothing) {
  for (const Key key : {Key::Tab, Key::Right, Key::Left, Key::Down, Key::Up})
    for (const bool shift : {false, true})
      EXPECT_EQ(toolkit::FocusAfter(toolkit::ScreenKeyAction(key, shift, false), 0, 0), 0u)
          << "key " << static_cast<int>(key);
}

// A key held down, as the platform reports it: the first press, then its auto-repeats.
struct HeldKey {
  Key key;
  int repeats;
};

// A two-button screen driven by the rules: how many presses and where the focus ends.
struct ScreenModel {
  std::size_t focus = 0;
  int presses = 0;
  void hold(const HeldKey& held) {
    for (int n = 0; n <= held.repeats; ++n) {
      const KeyAction action = toolkit::ScreenKeyAction(held.key, false, n > 0);
      if (action == KeyAction::Press) ++presses;
      focus = toolkit::FocusAfter(action, focus, 2);
    }
  }
};

TEST(KeysTest, AHeldKeyPressesAScreensButtonOnceAndItsRepeatsStillMoveTheFocus) {
  struct Case {
    HeldKey held;
    int presses;
    std::size_t focus;
  };
  // About 30 repeats a second: two seconds held.
  const Case cases[] = {
      {{Key::Enter, 0}, 1, 0}, {{Key::Enter, 60}, 1, 0}, {{Key::Space, 60}, 1, 0},
      {{Key::Tab, 3}, 0, 0},   {{Key::Right, 2}, 0, 1},  {{Key::Other, 60}, 0, 0},
  };
  for (const Case& c : cases) {
    ScreenModel screen;
    screen.hold(c.held);
    EXPECT_EQ(screen.presses, c.presses) << "key " << static_cast<int>(c.held.key);
    EXPECT_EQ(screen.focus, c.focus) << "key " << static_cast<int>(c.held.key);
  }
}

TEST(KeysTest, AHeldKeyAnswersOneBoxAndTheNextBoxOpenUnderItStays) {
  for (const Key key : {Key::Enter, Key::Space, Key::Escape}) {
    // Boxes opened one after the other; each answer opens the next, which the following
    // repeats reach.
    int answered = 0;
    for (int n = 0; n <= 60; ++n) {
      const bool repeated = n > 0;
      if (!toolkit::KeyGoesOn(KeyTarget::Box, KeyOwner::Program, repeated)) continue;
      if (toolkit::KeyAnswersBox(key)) ++answered;
    }
    EXPECT_EQ(answered, 1) << "key " << static_cast<int>(key);
  }
}

TEST(KeysTest, ARepeatReachesNoBoxAndASystemKeysRepeatNoScreen) {
  const struct {
    KeyTarget target;
    KeyOwner owner;
    bool repeated, goesOn;
  } cases[] = {
      {KeyTarget::Box, KeyOwner::Program, false, true},
      {KeyTarget::Box, KeyOwner::Program, true, false},
      {KeyTarget::Box, KeyOwner::System, false, true},  // Alt+F4 answers a box once
      {KeyTarget::Box, KeyOwner::System, true, false},
      {KeyTarget::Screen, KeyOwner::Program, false, true},
      {KeyTarget::Screen, KeyOwner::Program, true, true},  // the screen's rules decide
      {KeyTarget::Screen, KeyOwner::System, false, true},  // Alt+F4 closes once
      {KeyTarget::Screen, KeyOwner::System, true, false},
      {KeyTarget::Nothing, KeyOwner::System, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::KeyGoesOn(c.target, c.owner, c.repeated), c.goesOn)
        << "target " << static_cast<int>(c.target) << " owner " << static_cast<int>(c.owner)
        << " repeated " << c.repeated;
}

TEST(KeysTest, AnOpenBoxTakesEveryKeyElseTheScreenInFront) {
  EXPECT_EQ(toolkit::KeyTargetOf(true, true), KeyTarget::Box);
  EXPECT_EQ(toolkit::KeyTargetOf(true, false), KeyTarget::Box);
  EXPECT_EQ(toolkit::KeyTargetOf(false, true), KeyTarget::Screen);
  EXPECT_EQ(toolkit::KeyTargetOf(false, false), KeyTarget::Nothing);
}

}  // namespace
