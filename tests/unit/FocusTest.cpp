// Which button a screen's focus goes to when it is shown or activated.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "toolkit/rules/Focus.h"

namespace {

TEST(FocusTest, TheButtonThatHadTheFocusGetsItBackElseTheFirst) {
  constexpr std::optional<std::size_t> kNone;
  struct Case {
    std::optional<std::size_t> had;
    std::size_t count;
    std::optional<std::size_t> focus;
  };
  const Case cases[] = {
      {kNone, 2, 0},      // first showing: the first in tab order
      {1, 2, 1},          // the second had it: back to the second
      {0, 2, 0},          //
      {0, 1, 0},          // one button
      {2, 2, 0},          // no longer one of the buttons: the first
      {kNone, 0, kNone},  // no buttons: none (the window itself keeps the focus)
      {1, 0, kNone},      //
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::FocusOnActivation(c.had, c.count), c.focus)
        << "had " << c.had.value_or(99) << " of " << c.count;
}

}  // namespace
