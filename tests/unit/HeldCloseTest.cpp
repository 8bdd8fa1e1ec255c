// A close request under held keys: refused only while Alt is down, pressed before the window
// opened, with no fresh press of Alt or F4 since.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/rules/HeldClose.h"

namespace {

// What reaches a window that opens at 5000 ms: Alt at its opening, key-downs with their
// times, then a close request with Alt down or up as the system reports it.
constexpr std::uint32_t kOpened = 5000;
struct KeyDown {
  bool closingKey, repeated;
  std::uint32_t at;
};
struct Case {
  const char* name;
  bool altAtOpening;
  std::vector<KeyDown> before;
  bool altDown;
  bool refused;
};

TEST(HeldCloseTest, ARequestUnderAltHeldSinceBeforeTheWindowOpenedIsRefused) {
  const Case cases[] = {
      // A window manager's Close for each repeat of Alt+F4 held over from the window
      // before: Alt down all along, no key reached this window.
      {"repeat under a window manager", true, {}, true, true},
      // Only the last key pressed repeats; a repeat of another key changes nothing.
      {"repeat, other keys' repeats seen",
       true,
       {{true, true, 5040}, {false, true, 5080}},
       true,
       true},
      {"repeat, another key pressed", true, {{false, false, 5100}}, true, true},
      // Alt pressed before the opening and read after it, behind the close request that
      // opened this window.
      {"Alt pressed before, read after", false, {{true, false, 4990}}, true, true},
      {"Alt pressed just before", false, {{true, false, kOpened - 1}}, true, true},
      // Alt+F4 pressed on this window: Alt's press reaches it, whatever takes F4.
      {"Alt pressed after the opening", false, {{true, false, 5300}}, true, false},
      {"Alt pressed at the opening", false, {{true, false, kOpened}}, true, false},
      {"Alt up at the opening", false, {}, true, false},
      // Released and pressed again while the window is up.
      {"pressed again", true, {{true, false, 6000}}, true, false},
      {"pressed again, then its repeats",
       true,
       {{true, false, 6000}, {true, true, 6500}},
       true,
       false},
      // The close box, the window menu or another program, Alt up.
      {"Alt up", true, {}, false, false},
      {"Alt up all along", false, {}, false, false},
  };
  for (const Case& c : cases) {
    toolkit::HeldCloseFilter filter(c.altAtOpening, kOpened);
    for (const KeyDown& key : c.before) filter.keyDown(key.closingKey, key.repeated, key.at);
    EXPECT_EQ(filter.refuses(c.altDown), c.refused) << c.name;
  }
}

// The clock of the messages' times wraps round after 49.7 days.
TEST(HeldCloseTest, BeforeAndAfterTheOpeningHoldAcrossTheClocksWrap) {
  toolkit::HeldCloseFilter before(false, 20);
  before.keyDown(true, false, 0xFFFFFFF0u);  // 36 ms before the opening
  EXPECT_TRUE(before.refuses(true));
  toolkit::HeldCloseFilter after(false, 0xFFFFFFF0u);
  after.keyDown(true, false, 20);  // 36 ms after it
  EXPECT_FALSE(after.refuses(true));
}

}  // namespace
