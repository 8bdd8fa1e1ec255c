// The keyboard on screens and message boxes.
#include <gtest/gtest.h>

#include "toolkit/rules/Keys.h"

namespace {

using toolkit::Key;
using toolkit::KeyAction;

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

TEST(KeysTest, EnterSpaceAndEscAnswerAnOkBoxOncePerPress) {
  struct Case {
    Key key;
    bool repeated, answers;
  };
  const Case cases[] = {
      {Key::Enter, false, true},  {Key::Space, false, true},  {Key::Escape, false, true},
      {Key::Tab, false, false},   {Key::Other, false, false}, {Key::Enter, true, false},
      {Key::Escape, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::KeyAnswersBox(c.key, c.repeated), c.answers)
        << static_cast<int>(c.key) << " repeated " << c.repeated;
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

}  // namespace
