// Under a larger text size, or a wider message face, each screen is laid out as at a
// higher DPI: its client area and every control at their twips at one layout DPI, no less
// enlarged against the display's DPI than the message font is against the default one
// (11 px at 96 dpi), the picture enlarged with it, so that the screen keeps its
// proportions as its text grows. Run in prefixes whose message font is set larger, or to
// a fixed-pitch face; Caption.* checks there that every text is drawn whole.
#include <cstdlib>

#include "LayoutChecks.h"
#include "Session.h"

namespace e2e {
namespace {

int Pixels(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

// The lowest layout DPI from `dpi` on at which the client area is its twips; 0 if none.
int LayoutDpiOf(HWND screen, const ScreenText& text, int dpi) {
  const SIZE client = driver::ClientSize(screen);
  for (int layout = dpi; layout <= 4 * dpi; ++layout)
    if (Pixels(text.clientWidth, layout) == client.cx &&
        Pixels(text.clientHeight, layout) == client.cy)
      return layout;
  return 0;
}

TEST(TextSize, ScreensGrowInProportionWithTheirText) {
  const int dpi = static_cast<int>(driver::SystemDpi());
  const LOGFONTW font = driver::MessageFontAt(static_cast<UINT>(dpi));
  const int height = std::abs(font.lfHeight);
  const int defaultHeight = MulDiv(11, dpi, 96);
  Report("message font: " + driver::Utf8(font.lfFaceName) + ", height " +
         std::to_string(font.lfHeight) + " at " + std::to_string(dpi) + " dpi");
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  ASSERT_NO_FATAL_FAILURE(show.OnEachScreen([&](HWND screen, Form form) {
    const ScreenText& text = TextOf(form);
    const int layout = LayoutDpiOf(screen, text, dpi);
    const SIZE client = driver::ClientSize(screen);
    ASSERT_NE(layout, 0) << text.name << "'s client area " << client.cx << " x " << client.cy
                         << " is its twips at no DPI from " << dpi << " on";
    Report(std::string(text.name) + " laid out at " + std::to_string(layout) + " dpi for " +
           std::to_string(dpi) + " dpi and a font of " + std::to_string(height) + " px");
    EXPECT_GE(static_cast<long long>(layout) * defaultHeight, static_cast<long long>(dpi) * height)
        << text.name << " grew less than its text";
    const driver::Rect inside = driver::ClientRectOnScreen(screen);
    for (const showdata::Control& c : showdata::TheShow().screen(text.name).controls) {
      HWND child = driver::Child(screen, IdOf(c.name));
      ASSERT_NE(child, nullptr) << c.name;
      const driver::Rect r = driver::WindowRect(child);
      SCOPED_TRACE(std::string(text.name) + " " + c.name);
      EXPECT_EQ(r.left - inside.left, Pixels(c.left, layout));
      EXPECT_EQ(r.top - inside.top, Pixels(c.top, layout));
      if (c.kind == "label") {
        EXPECT_LE(r.right, inside.right) << "the label runs past the window";
        EXPECT_LE(r.bottom, inside.bottom) << "the label runs past the window";
      } else {
        EXPECT_EQ(r.width(), Pixels(c.width, layout));
        EXPECT_EQ(r.height(), Pixels(c.height, layout));
      }
    }
    ExpectPictureAt(screen, form, static_cast<UINT>(layout));
    Screenshot(std::string(text.name) + "-text-" + std::to_string(height) + "px", screen);
  }));
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
