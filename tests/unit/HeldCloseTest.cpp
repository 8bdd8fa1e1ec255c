// A close request under held keys: refused only while the closing keys are down and no
// fresh press of them reached the window since it opened.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/rules/HeldClose.h"

namespace {

// What reaches a window before a close request: key-downs, then the request with the keys
// down or up as the system reports them.
struct KeyDown {
  bool f4, repeated;
};
struct Case {
  const char* name;
  std::vector<KeyDown> before;
  bool keysDown;
  bool refused;
};

TEST(HeldCloseTest, ARequestUnderKeysDownSinceBeforeTheWindowOpenedIsRefused) {
  const Case cases[] = {
      // A window manager's Close for each repeat of a held Alt+F4: the keys are down, the
      // window saw none of them but Alt.
      {"repeat under a window manager", {}, true, true},
      {"repeat, Alt alone seen", {{false, false}}, true, true},
      {"repeat, Alt's own repeats seen", {{false, false}, {false, true}}, true, true},
      // Alt+F4 held over from the window before reaches this one as repeats only.
      {"F4 repeats seen", {{false, true}, {true, true}}, true, true},
      // The window manager's Close after a fresh press: it keeps the keys from the program,
      // which reports them up.
      {"fresh press under a window manager", {{false, false}}, false, false},
      // The close box, the window menu or another program, keys up.
      {"keys up", {}, false, false},
      // Alt+F4 pressed on the window itself, as on Windows.
      {"press seen", {{false, false}, {true, false}}, true, false},
      {"press seen, then its repeats", {{true, false}, {true, true}}, true, false},
      // Another key pressed afresh is no press of the closing keys.
      {"other key pressed", {{false, false}}, true, true},
  };
  for (const Case& c : cases) {
    toolkit::HeldCloseFilter filter;
    for (const KeyDown& key : c.before) filter.keyDown(key.f4, key.repeated);
    EXPECT_EQ(filter.refuses(c.keysDown), c.refused) << c.name;
  }
}

}  // namespace
