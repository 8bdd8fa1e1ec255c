// Every text of the screens and of the eight boxes is drawn in a face that has its glyphs:
// no character shows as the empty box (the .notdef glyph) of the system's message face,
// which is what a face without kana draws them as, and the message face that the boxes
// draw in has a glyph for each character of their texts. Run in a prefix made under
// LANG=C by the release readme's Linux steps; the screens' texts also before those steps.
#include <algorithm>
#include <string>
#include <vector>

#include "LayoutChecks.h"
#include "Session.h"

namespace e2e {
namespace {

// Which pixels of an area are ink: darker than half its background.
struct Mask {
  int width = 0, height = 0;
  std::vector<bool> ink;
  bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

int Luminance(COLORREF c) {
  return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000;
}

// The ink of a character the message face has no glyph for, drawn black on `background`
// in the message font, cut to its bounding box: the empty box the face shows instead.
Mask NotdefOf(const LOGFONTW& font, COLORREF background) {
  const wchar_t candidates[] = {0xE000, 0x0F40, 0xA000, 0x1200, 0x13A0, 0x3042};
  wchar_t missing = 0;
  for (const wchar_t c : candidates)
    if (!HasGlyphs(font, std::wstring(1, c))) {
      missing = c;
      break;
    }
  if (!missing) return {};
  const int size = 4 * std::max(16L, std::labs(font.lfHeight));
  HFONT handle = CreateFontIndirectW(&font);
  const std::vector<std::uint32_t> pixels = driver::DrawnPixels(size, size, [&](HDC dc, HDC) {
    RECT all{0, 0, size, size};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    const HGDIOBJ before = SelectObject(dc, handle);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutW(dc, 4, 4, &missing, 1);
    SelectObject(dc, before);
  });
  DeleteObject(handle);
  if (pixels.empty()) return {};
  const int threshold = Luminance(background) / 2;
  int left = size, top = size, right = 0, bottom = 0;
  const auto ink = [&](int x, int y) {
    const std::uint32_t v = pixels[static_cast<std::size_t>(y) * size + x];
    return Luminance(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF)) < threshold;
  };
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (ink(x, y)) {
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
      }
  Mask notdef;
  if (right <= left) return notdef;
  notdef.width = right - left, notdef.height = bottom - top;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) notdef.ink.push_back(ink(x, y));
  return notdef;
}

// How often the message face's empty box shows in `window`, pixel for pixel.
int EmptyBoxesIn(HWND window, const LOGFONTW& font) {
  const driver::Rect area = driver::WindowRect(window);
  const driver::Capture shot = driver::Capture::Desktop();
  std::vector<COLORREF> colours;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) colours.push_back(shot.pixel(x, y));
  if (colours.empty()) return 0;
  std::sort(colours.begin(), colours.end());
  COLORREF background = colours.front();
  std::size_t best = 0;
  for (std::size_t i = 0; i < colours.size();) {
    std::size_t j = i;
    while (j < colours.size() && colours[j] == colours[i]) ++j;
    if (j - i > best) background = colours[i], best = j - i;
    i = j;
  }
  const Mask notdef = NotdefOf(font, background);
  if (notdef.width == 0) return 0;
  const int threshold = Luminance(background) / 2;
  Mask shown{area.width(), area.height(), {}};
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      shown.ink.push_back(Luminance(shot.pixel(x, y)) < threshold);
  int found = 0;
  for (int y = 0; y + notdef.height <= shown.height; ++y)
    for (int x = 0; x + notdef.width <= shown.width; ++x) {
      bool same = true;
      for (int j = 0; same && j < notdef.height; ++j)
        for (int i = 0; same && i < notdef.width; ++i)
          same = shown.at(x + i, y + j) == notdef.at(i, j);
      found += same;
    }
  return found;
}

void ExpectGlyphs(HWND window, const std::wstring& text, const LOGFONTW& font,
                  const std::string& what) {
  SCOPED_TRACE(what + " \"" + driver::Utf8(text) + "\"");
  // The window may still be painting.
  int boxes = 0;
  driver::WaitFor([&] { return (boxes = EmptyBoxesIn(window, font)) == 0; }, 1s);
  EXPECT_EQ(boxes, 0) << "characters drawn as the empty box of " << driver::Utf8(font.lfFaceName);
  if (boxes) Screenshot("empty-boxes-" + what, GetAncestor(window, GA_ROOT));
}

// Checks a box, then answers it.
void ExpectBoxInGlyphs(Session& show, const BoxText& expected, HWND owner, const LOGFONTW& font,
                       const std::string& what) {
  HWND box = show.ExpectBox(expected, owner, ("glyphs-" + what).c_str());
  ASSERT_NE(box, nullptr) << what;
  EXPECT_TRUE(HasGlyphs(font, expected.text + expected.title))
      << what << ": the boxes' face " << driver::Utf8(font.lfFaceName) << " lacks glyphs";
  ExpectGlyphs(driver::Child(box, driver::kBoxText), expected.text, font, what);
  ASSERT_TRUE(show.program().ClickOk(box)) << what << " did not close";
}

// Walks the screens of one show day, checking each text, and returns Form4.
HWND ExpectScreensInGlyphs(Session& show, const LOGFONTW& font) {
  HWND form4 = nullptr;
  show.OnEachScreen([&](HWND screen, Form form) {
    const char* name = TextOf(form).name;
    for (const int id : {driver::kLabel1, driver::kCommand1, driver::kCommand2}) {
      HWND control = driver::Child(screen, id);
      if (!control) continue;
      ExpectGlyphs(control, driver::TextOf(control), font, name + std::to_string(id));
    }
    Screenshot(std::string(name) + "-glyphs", screen);
    if (form == Form::Form4) form4 = screen;
  });
  return form4;
}

// The screens choose their own face: with no Japanese system font (a prefix made under
// LANG=C, before the readme's steps), their texts still show.
TEST(Glyphs, ScreensDrawTheirTextsInAFaceWithTheGlyphsWhateverTheSystemFont) {
  const LOGFONTW font = driver::MessageFontAt(driver::SystemDpi());
  Report("message face: " + driver::Utf8(font.lfFaceName));
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start());
  ASSERT_NO_FATAL_FAILURE(show.PassOpening(false));
  ASSERT_NE(show.ExpectScreen(Form::Form1, 0), nullptr);
  ASSERT_NE(ExpectScreensInGlyphs(show, font), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

TEST(Glyphs, EveryTextOfTheScreensAndBoxesIsDrawnInAFaceWithItsGlyphs) {
  const LOGFONTW font = driver::MessageFontAt(driver::SystemDpi());
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start());
  for (std::size_t i = 0; i < kOpeningBoxes.size(); ++i) {
    ASSERT_NE(show.program().WaitForBox(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectBoxInGlyphs(show, kOpeningBoxes[i], nullptr, font,
                                              "opening-" + std::to_string(i + 1)));
  }
  ASSERT_NE(show.ExpectScreen(Form::Form1, 0), nullptr);
  HWND form4 = nullptr;
  ASSERT_NO_FATAL_FAILURE(form4 = ExpectScreensInGlyphs(show, font));
  ASSERT_NE(form4, nullptr);
  driver::ClickWindow(driver::Child(form4, driver::kCommand2));
  ASSERT_NO_FATAL_FAILURE(ExpectBoxInGlyphs(show, kWarningBox, form4, font, "warning"));
  for (std::size_t i = 0; i < kClosingBoxes.size(); ++i) {
    ASSERT_NE(show.program().WaitForBox(10s), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectBoxInGlyphs(show, kClosingBoxes[i], nullptr, font,
                                              "closing-" + std::to_string(i + 1)));
  }
  show.ExpectEnd();
}

}  // namespace
}  // namespace e2e
