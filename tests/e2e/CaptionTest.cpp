// Every button caption and every label is drawn whole on every screen, at whatever DPI
// the prefix is set to: the ink on the screen is exactly as wide and as tall as the same
// text drawn here, unclipped, in the font the program draws it with (the system's
// message font at the display's DPI), and a caption's ink keeps clear of its button's
// frame.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

// The bounding box of the dark pixels ("ink") of an area.
struct Ink {
  bool any = false;
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int width() const { return any ? right - left : 0; }
  int height() const { return any ? bottom - top : 0; }
};

int Luminance(COLORREF c) {
  return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000;
}

// Ink is a pixel darker than half the background: black text, antialiased or not, over a
// light face.
Ink InkOf(const std::function<COLORREF(int, int)>& pixel, int width, int height,
          COLORREF background) {
  const int threshold = Luminance(background) / 2;
  Ink ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (Luminance(pixel(x, y)) >= threshold) continue;
      if (!ink.any) ink = {true, x, y, x + 1, y + 1};
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  return ink;
}

// The most common colour of an area: the face the text is drawn on.
COLORREF Background(const driver::Capture& shot, const driver::Rect& area) {
  std::vector<COLORREF> colours;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) colours.push_back(shot.pixel(x, y));
  std::sort(colours.begin(), colours.end());
  COLORREF best = RGB(255, 255, 255);
  std::size_t bestRun = 0;
  for (std::size_t i = 0; i < colours.size();) {
    std::size_t j = i;
    while (j < colours.size() && colours[j] == colours[i]) ++j;
    if (j - i > bestRun) best = colours[i], bestRun = j - i;
    i = j;
  }
  return best;
}

Ink InkOnScreen(const driver::Capture& shot, const driver::Rect& area) {
  const COLORREF background = Background(shot, area);
  return InkOf([&](int x, int y) { return shot.pixel(area.left + x, area.top + y); }, area.width(),
               area.height(), background);
}

// The ink of `text` drawn whole, black on white, in `font`.
Ink InkOfWholeText(const std::wstring& text, const LOGFONTW& font) {
  HFONT handle = CreateFontIndirectW(&font);
  HDC measuring = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(measuring, handle);
  RECT bounds{};
  DrawTextW(measuring, text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(measuring, previous);
  DeleteDC(measuring);
  const int width = bounds.right + 8, height = bounds.bottom + 8;
  const std::vector<std::uint32_t> pixels = driver::DrawnPixels(width, height, [&](HDC dc, HDC) {
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const HGDIOBJ before = SelectObject(dc, handle);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT at{4, 4, width - 4, height - 4};
    DrawTextW(dc, text.c_str(), -1, &at, DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, before);
  });
  DeleteObject(handle);
  if (pixels.empty()) return {};
  return InkOf(
      [&](int x, int y) {
        const std::uint32_t v = pixels[static_cast<std::size_t>(y) * width + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
      },
      width, height, RGB(255, 255, 255));
}

driver::Rect Intersect(const driver::Rect& a, const driver::Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// A small window of this process, brought to the front so that the screen under test is
// inactive: its buttons then show neither a focus rectangle nor a hot face, only their
// frame and caption.
class Elsewhere {
 public:
  Elsewhere() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"PonyaraCaptionTestElsewhere";
    RegisterClassW(&windowClass);
    window_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0,
                        0, 24, 24, nullptr, nullptr, windowClass.hInstance, nullptr);
  }
  ~Elsewhere() {
    if (window_) DestroyWindow(window_);
  }
  Elsewhere(const Elsewhere&) = delete;
  Elsewhere& operator=(const Elsewhere&) = delete;

  // Moves the pointer onto this window and makes it the foreground window.
  bool Take() {
    if (!window_) return false;
    driver::MoveCursor({12, 12});
    return driver::BringToFront(window_);
  }

 private:
  HWND window_ = nullptr;
};

int FailuresSoFar() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// Checks what `screen` shows of the text of child `id`: drawn whole, and for a button
// clear of its frame.
void ExpectWhole(HWND screen, int id, bool button, const LOGFONTW& font, const char* form) {
  HWND control = driver::Child(screen, id);
  ASSERT_NE(control, nullptr) << form << " child " << id;
  const std::wstring text = driver::TextOf(control);
  SCOPED_TRACE(std::string(form) + " " + (button ? "button" : "label") + " \"" + Utf8(text) + "\"");
  const UINT dpi = driver::DpiOf(screen);
  // A button's frame is a couple of pixels of light and dark edges: the caption is looked
  // for inside it.
  const int frame = button ? MulDiv(3, static_cast<int>(dpi), 96) : 0;
  driver::Rect area = driver::WindowRect(control);
  area = {area.left + frame, area.top + frame, area.right - frame, area.bottom - frame};
  area = Intersect(area, driver::ClientRectOnScreen(screen));
  ASSERT_GT(area.width(), 0);
  ASSERT_GT(area.height(), 0);

  const int failuresBefore = FailuresSoFar();
  const Ink whole = InkOfWholeText(text, font);
  ASSERT_TRUE(whole.any) << "the text draws no ink in the program's font";
  Ink shown;
  // The control may still be painting after the screen became inactive.
  driver::WaitFor(
      [&] {
        shown = InkOnScreen(driver::Capture::Desktop(), area);
        return std::abs(shown.width() - whole.width()) <= 1 &&
               std::abs(shown.height() - whole.height()) <= 1;
      },
      1s);
  Report(std::string(form) + " \"" + Utf8(text) + "\" at " + std::to_string(dpi) + " dpi: ink " +
         std::to_string(shown.width()) + " x " + std::to_string(shown.height()) + " px of " +
         std::to_string(whole.width()) + " x " + std::to_string(whole.height()) + ", in " +
         std::to_string(area.width()) + " x " + std::to_string(area.height()));
  EXPECT_NEAR(shown.width(), whole.width(), 1) << "the text is cut off at a side";
  EXPECT_NEAR(shown.height(), whole.height(), 1) << "the text is cut off at the top or bottom";
  if (button && shown.any) {
    EXPECT_GT(shown.left, 0) << "the caption runs into the left of the frame";
    EXPECT_GT(shown.top, 0) << "the caption runs into the top of the frame";
    EXPECT_LT(shown.right, area.width()) << "the caption runs into the right of the frame";
    EXPECT_LT(shown.bottom, area.height()) << "the caption runs into the bottom of the frame";
  }
  if (FailuresSoFar() > failuresBefore)
    Screenshot("caption-failure-" + std::string(form) + "-" + std::to_string(id), control);
}

TEST(Caption, EveryCaptionAndLabelIsDrawnWhole) {
  const UINT dpi = driver::SystemDpi();
  if (TheConfig().dpi) {
    ASSERT_EQ(dpi, static_cast<UINT>(TheConfig().dpi)) << "prefix scaling";
  }
  const LOGFONTW font = driver::MessageFontAt(dpi);
  Report("caption font: " + Utf8(font.lfFaceName) + ", height " + std::to_string(font.lfHeight) +
         " at " + std::to_string(dpi) + " dpi");
  Elsewhere elsewhere;
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  ASSERT_NO_FATAL_FAILURE(show.OnEachScreen([&](HWND screen, Form form) {
    const ScreenText& text = TextOf(form);
    ASSERT_TRUE(elsewhere.Take()) << "cannot make " << text.name << " inactive";
    ASSERT_NO_FATAL_FAILURE(ExpectWhole(screen, driver::kLabel1, false, font, text.name));
    ASSERT_NO_FATAL_FAILURE(ExpectWhole(screen, driver::kCommand1, true, font, text.name));
    if (form == Form::Form4) {
      ASSERT_NO_FATAL_FAILURE(ExpectWhole(screen, driver::kCommand2, true, font, text.name));
    }
    Screenshot(std::string(text.name) + "-captions-" + std::to_string(dpi) + "dpi", screen);
  }));
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
