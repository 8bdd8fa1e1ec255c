// When a screen's frame takes the size its layout gives, after a new DPI or a new text.
#include <gtest/gtest.h>

#include "toolkit/rules/ScreenLayout.h"

namespace {

using toolkit::LayoutCause;

TEST(FrameSizing, ANewDpiSizesTheFrameOnlyWhenTheTextsEnlargedItPastThatDpi) {
  const struct {
    const char* what;
    LayoutCause cause;
    int layoutDpi, dpi;
    bool changed, sized;
  } cases[] = {
      {"moved to a 144 dpi monitor, the texts fit", LayoutCause::Dpi, 144, 144, true, false},
      {"at 144 dpi with texts at 125 %", LayoutCause::Dpi, 180, 144, true, true},
      {"back at 96 dpi, the same face", LayoutCause::Dpi, 96, 96, false, false},
      {"at 120 dpi, laid out at 168 as before", LayoutCause::Dpi, 168, 120, false, true},
      {"a label's text now wider than its room", LayoutCause::Text, 120, 96, true, true},
      {"a label's new text still fits", LayoutCause::Text, 120, 96, false, false},
      {"a text that brought another face", LayoutCause::Text, 96, 96, true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::SizesFrame(c.cause, c.layoutDpi, c.dpi, c.changed), c.sized) << c.what;
}

}  // namespace
