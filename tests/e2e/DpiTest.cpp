// Display scaling: client areas and controls follow the display's DPI (twips * dpi /
// 1440), and no label is cut off. Run at 96 dpi and in a prefix set to 144 dpi.
#include <cstdlib>

#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

// Within a pixel of the scaled size, whichever way the toolkit rounds.
void ExpectScaled(int actual, int twips, UINT dpi, const std::string& what) {
  // At 96 dpi 1575 twips are exactly 105 px, but at 144 dpi they are 157.5 px, so the one-pixel
  // tolerance has to accept both 157 and 158.
  const double exact = twips * static_cast<double>(dpi) / 1440.0;
  EXPECT_LE(std::abs(actual - exact), 1.0)
      << what << ": " << actual << " px, " << twips << " twips at " << dpi << " dpi is " << exact;
}

// The text extent of a label in the system's message font at `dpi`.
SIZE TextExtent(const std::wstring& text, UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  const UINT system = driver::SystemDpi();
  // The metrics come back for the system DPI, so the height is rescaled only when another DPI is
  // asked for: -12 at 96 dpi becomes -18 at 144. The sign survives, and a system DPI of 0 skips
  // the division.
  if (system && system != dpi) font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), system);
  SIZE size{};
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT handle = CreateFontIndirectW(&font);
  HGDIOBJ previous = SelectObject(dc, handle);
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // A font cannot be deleted while a device context has it selected, so the previous one goes back
  // first.
  SelectObject(dc, previous);
  DeleteObject(handle);
  DeleteDC(dc);
  return size;
}

// Positions are relative to the client area of the form, not to its window frame.
struct ButtonTwips {
  int id, left, top, width, height;
};

TEST(Dpi, ClientAreasAndControlsScaleWithTheDisplay) {
  const UINT dpi = driver::SystemDpi();
  // Every expectation below is computed from the DPI actually found, so a run meant for 144 dpi in
  // a 96 dpi prefix would pass without this check. A configured value of 0 accepts whatever DPI
  // there is.
  if (TheConfig().dpi) {
    ASSERT_EQ(dpi, static_cast<UINT>(TheConfig().dpi)) << "prefix scaling";
  }
  Report("display scaling under test: " + std::to_string(dpi) + " dpi");
  // The numeric value of the Form picks the row, so the rows must stay in the order of that enum.
  const std::vector<ButtonTwips> buttons[] = {
      {{driver::kCommand1, 720, 840, 1575, 375}},
      {{driver::kCommand1, 720, 840, 1575, 375}},
      {{driver::kCommand1, 1080, 840, 1575, 375}},
      {{driver::kCommand1, 600, 840, 1455, 375}, {driver::kCommand2, 2400, 840, 1455, 375}},
  };
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  for (Form form : kShowDay) {
    const ScreenText& text = TextOf(form);
    SCOPED_TRACE(text.name);
    HWND screen = show.ExpectScreen(form, 0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(driver::DpiOf(screen), dpi);
    const SIZE client = driver::ClientSize(screen);
    ExpectScaled(client.cx, text.clientWidth, dpi, "client width");
    ExpectScaled(client.cy, text.clientHeight, dpi, "client height");
    // Window rectangles are in screen coordinates; subtracting this origin gives the client
    // coordinates that the twips describe.
    const driver::Rect inside = driver::ClientRectOnScreen(screen);
    for (const ButtonTwips& b : buttons[static_cast<int>(form)]) {
      const driver::Rect r = driver::WindowRect(driver::Child(screen, b.id));
      ExpectScaled(r.left - inside.left, b.left, dpi, "button left");
      ExpectScaled(r.top - inside.top, b.top, dpi, "button top");
      ExpectScaled(r.width(), b.width, dpi, "button width");
      ExpectScaled(r.height(), b.height, dpi, "button height");
    }
    // The label shows its whole text inside the window.
    const driver::Rect label = driver::WindowRect(driver::Child(screen, driver::kLabel1));
    ExpectScaled(label.left - inside.left, 840, dpi, "label left");
    ExpectScaled(label.top - inside.top, 360, dpi, "label top");
    const SIZE extent = TextExtent(driver::ChildText(screen, driver::kLabel1), dpi);
    // One pixel of slack absorbs rounding: a text 200 px wide passes in a label of 199 px and
    // fails in one of 198.
    EXPECT_GE(label.width() + 1, extent.cx) << "label cut off: text is " << extent.cx << " px";
    EXPECT_GE(label.height() + 1, extent.cy) << "label cut off: text is " << extent.cy << " px";
    EXPECT_LE(label.right, inside.right) << "label runs past the window";
    EXPECT_LE(label.bottom, inside.bottom) << "label runs past the window";
    Screenshot(std::string(text.name) + "-" + std::to_string(dpi) + "dpi", screen);
    // Form4 is not moved on from, so its screen is still up for CloseVisibleScreen after the loop.
    if (form != Form::Form4) {
      ASSERT_NO_FATAL_FAILURE(show.Forward(form));
    }
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
