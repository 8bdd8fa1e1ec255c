// Which window takes the keys and whose title stands for the program, where the toolkit
// itself keeps the windows' stacking (the web page).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "toolkit/rules/Stacking.h"

namespace {

using toolkit::StackedWindow;

// A higher order means shown later; the cases use 0 for a window that was never shown.
constexpr StackedWindow Shown(std::uint64_t order, bool taskbarEntry = true) {
  return {.visible = true, .taskbarEntry = taskbarEntry, .shownOrder = order};
}
// Keeps its order while hidden, so a high number alone must not win: {Shown(1), Hidden(2)} gives
// position 0.
constexpr StackedWindow Hidden(std::uint64_t order, bool taskbarEntry = true) {
  return {.visible = false, .taskbarEntry = taskbarEntry, .shownOrder = order};
}

// The two answers differ only through the taskbar entry. With a cover shown over a screen, the
// cover takes the keys (1) and the screen keeps the title (0); with the cover alone there are keys
// but no title.
TEST(Stacking, TheLatestShownVisibleWindowTakesKeysAndTheLatestWithATaskbarEntryTitles) {
  constexpr std::optional<std::size_t> none;
  const struct {
    const char* what;
    std::vector<StackedWindow> windows;  // by position, as the toolkit keeps them
    // The answers are positions in this list, not show orders: orders 4, 3, 2 give 0.
    std::optional<std::size_t> keys;
    std::optional<std::size_t> title;
  } cases[] = {
      {"no window yet", {}, none, none},
      {"created, never shown", {Hidden(0), Hidden(0, false)}, none, none},
      {"one screen up", {Shown(1)}, 0, 0},
      {"the next screen shown over it", {Shown(1), Shown(2)}, 1, 1},
      {"show order, not position, decides", {Shown(4), Shown(3), Shown(2)}, 0, 0},
      {"shown again over a later one", {Shown(5), Shown(2)}, 0, 0},
      {"the latest one hidden again", {Shown(1), Hidden(2)}, 0, 0},
      {"every screen hidden", {Hidden(1), Hidden(2)}, none, none},
      {"a cover without a taskbar entry over a screen", {Shown(1), Shown(2, false)}, 1, 0},
      {"only the cover up", {Hidden(1), Shown(2, false)}, 1, none},
      {"a closed window is never visible", {Hidden(9), Shown(3)}, 1, 1},
  };
  // Both functions get the same list, so each case checks that they agree or differ as intended.
  for (const auto& c : cases) {
    EXPECT_EQ(toolkit::KeyWindow(c.windows), c.keys) << c.what;
    EXPECT_EQ(toolkit::TitleWindow(c.windows), c.title) << c.what;
  }
}

}  // namespace
