// Under a larger text size, or a wider message face, each screen is laid out as at a
// higher DPI: its client area and every control at their twips at one layout DPI, the one
// the layout rule gives for its texts as measured here in the face the screens draw in
// (the message face, or the Japanese face the program takes when that face lacks a glyph
// of the texts shown) (enlarged as much as the message font is against the default one, 11 px at 96
// dpi, and further until every text fits, and no more), the picture enlarged with it, so that the
// screen keeps its proportions as its text grows; Friday's question on Form4 laid out whole. Run in
// prefixes whose message font is set larger, or to a fixed-pitch face; Caption.* checks there that
// every text is drawn whole.
#include <cstdlib>
#include <vector>

#include "LayoutChecks.h"
#include "Session.h"
#include "toolkit/rules/TextScale.h"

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

// The layout DPI the rule gives `form` at `dpi`, its texts as it shows them measured in
// the face the screens draw in once they have shown `shown`.
int ExpectedLayoutDpi(HWND screen, Form form, int dpi, const std::wstring& shown) {
  const ScreenText& text = TextOf(form);
  const LOGFONTW font = ScreenFontAt(static_cast<UINT>(dpi), shown);
  const int height = std::abs(font.lfHeight);
  std::vector<toolkit::TextRoom> rooms;
  for (const showdata::Control& c : showdata::TheShow().screen(text.name).controls) {
    if (c.kind == "picture") continue;
    const SIZE extent = TextExtent(driver::ChildText(screen, IdOf(c.name)), font);
    // A button keeps 4 px (at 96 dpi) clear of its text on each side; a label has the
    // room from its left to the client area's right.
    rooms.push_back(c.kind == "button"
                        ? toolkit::TextRoom{extent.cx, c.width, 4}
                        : toolkit::TextRoom{extent.cx, text.clientWidth - c.left, 0});
  }
  return toolkit::LayoutDpi(dpi, height, rooms);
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
    const LOGFONTW drawn = ScreenFontAt(static_cast<UINT>(dpi), TextsUpTo(form));
    const std::wstring label = driver::ChildText(screen, driver::kLabel1);
    Report(std::string(text.name) + "'s label " + std::to_string(TextExtent(label, drawn).cx) +
           " px wide in " + driver::Utf8(drawn.lfFaceName) + ", the face the screens draw in, " +
           std::to_string(TextExtent(label, font).cx) + " px in the message face");
    EXPECT_EQ(layout, ExpectedLayoutDpi(screen, form, dpi, TextsUpTo(form)))
        << text.name << " is not laid out at the DPI its texts need";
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

// On Friday Form4 asks about next week: the label's new text is laid out whole, within
// the client area, the screen at the layout DPI that text needs.
TEST(TextSize, FridaysQuestionOnForm4IsLaidOutWhole) {
  const int dpi = static_cast<int>(driver::SystemDpi());
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = show.ReachQuestionOf(kFriday);
  ASSERT_NE(form4, nullptr);
  ASSERT_EQ(driver::ChildText(form4, driver::kLabel1), kNextWeekText);
  const std::wstring shown = TextsUpTo(Form::Form4) + kNextWeekText;
  const int layout = LayoutDpiOf(form4, TextOf(Form::Form4), dpi);
  EXPECT_EQ(layout, ExpectedLayoutDpi(form4, Form::Form4, dpi, shown));
  const showdata::Control& c = showdata::TheShow().screen("Form4").control("Label1");
  const SIZE extent = TextExtent(kNextWeekText, ScreenFontAt(static_cast<UINT>(dpi), shown));
  const driver::Rect inside = driver::ClientRectOnScreen(form4);
  const driver::Rect r = driver::WindowRect(driver::Child(form4, driver::kLabel1));
  EXPECT_EQ(r.left - inside.left, Pixels(c.left, layout));
  EXPECT_EQ(r.top - inside.top, Pixels(c.top, layout));
  EXPECT_EQ(r.width(), extent.cx) << "the label is not the width of Friday's question";
  EXPECT_EQ(r.height(), extent.cy);
  EXPECT_LE(r.right, inside.right) << "Friday's question runs past the window";
  Screenshot("Form4-friday-text-" + std::to_string(dpi) + "dpi", form4);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
