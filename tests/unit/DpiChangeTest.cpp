// What a window does with a WM_DPICHANGED: only its own DPI says whether the message is read.
#include <gtest/gtest.h>

#include "toolkit/rules/DpiChange.h"

namespace {

using toolkit::DpiChangeAction;

TEST(DpiChange, OnlyTheWindowsOwnDpiSaysWhetherTheMessageIsRead) {
  const struct {
    const char* what;
    toolkit::DpiChangeMessage message;
    unsigned windowDpi, laidOutDpi;
    DpiChangeAction action;
  } cases[] = {
      {"the system's, to 120 dpi", {120, 120, true}, 120, 96, DpiChangeAction::TakeSuggested},
      {"the system's, back to 96 dpi", {96, 96, true}, 96, 144, DpiChangeAction::TakeSuggested},
      {"another program's, for 120 dpi at 96", {120, 120, true}, 96, 96, DpiChangeAction::Ignored},
      {"another program's, for the DPI it has",
       {144, 144, true},
       144,
       144,
       DpiChangeAction::Ignored},
      {"another program's, posted with no rectangle",
       {144, 144, false},
       96,
       96,
       DpiChangeAction::Ignored},
      {"for 120 dpi after a change to 144",
       {120, 120, true},
       144,
       96,
       DpiChangeAction::LayOutItsOwn},
      {"for the new DPI without its rectangle",
       {144, 144, false},
       144,
       96,
       DpiChangeAction::LayOutItsOwn},
      {"for the new DPI on one axis", {144, 96, true}, 144, 96, DpiChangeAction::LayOutItsOwn},
      {"a window DPI no monitor has", {1, 1, true}, 1, 96, DpiChangeAction::Ignored},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::ActionOf(c.message, c.windowDpi, c.laidOutDpi), c.action) << c.what;
}

}  // namespace
