// Each screen as its layout table has it, in twips, at the display's DPI: the client area
// and every control's rectangle at twips * dpi / 1440 (an auto-size label the size of its
// text in the face the screens draw in), the picture at the top-left of the client area enlarged
// from its GIF (nearest neighbour, to size * dpi / 96, transparent pixels showing the
// window background), and Tab through the buttons in tab order. Run at 96 dpi and in a
// prefix set to 144 dpi. (A window whose DPI changes while it runs, which Wine never does,
// is laid out again in the Win32 layer's own test, tests/win32/.)
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Gif.h"
#include "LayoutChecks.h"
#include "Session.h"
#include "toolkit/rules/FaceChoice.h"

namespace e2e {
namespace {

using driver::kCommand1;
using driver::kCommand2;
using driver::kImage1;
using driver::kLabel1;

enum class Kind { Picture, Label, Button };

struct ControlTwips {
  int id;
  Kind kind;
  int left, top, width, height;  // a label sizes itself to its text instead
};

struct ScreenLayout {
  std::wstring picture;  // the GIF that Image1 shows
  std::vector<ControlTwips> controls;
  std::vector<int> tabOrder;  // labels and buttons by tab index
};

// Each screen's layout as the data file has it; the client sizes are in Texts.h.
ScreenLayout Read(const char* name) {
  ScreenLayout layout;
  std::vector<std::pair<int, int>> tabbed;  // tab index, id
  for (const showdata::Control& c : showdata::TheShow().screen(name).controls) {
    const int id = IdOf(c.name);
    const Kind kind = c.kind == "picture" ? Kind::Picture
                      : c.kind == "label" ? Kind::Label
                                          : Kind::Button;
    if (kind == Kind::Picture) layout.picture = Wide(showdata::Utf16(c.picture + ".gif"));
    if (kind != Kind::Picture) tabbed.emplace_back(c.tabIndex, id);
    layout.controls.push_back({id, kind, c.left, c.top, c.width, c.height});
  }
  std::sort(tabbed.begin(), tabbed.end());
  for (const auto& entry : tabbed) layout.tabOrder.push_back(entry.second);
  return layout;
}

const ScreenLayout& LayoutOf(Form form) {
  static const ScreenLayout layouts[] = {Read("Form1"), Read("Form2"), Read("Form3"),
                                         Read("Form4")};
  return layouts[static_cast<int>(form)];
}

const char* NameOf(int id) {
  static const char* const names[] = {"Image1", "Label1", "Command1", "Command2"};
  return id >= kImage1 && id <= kCommand2 ? names[id - kImage1] : "?";
}

int Pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

std::string Describe(const driver::Rect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") " +
         std::to_string(r.width()) + " x " + std::to_string(r.height());
}

// Where a child window sits in its parent's client area.
driver::Rect RectInClient(HWND screen, HWND child) {
  const driver::Rect inside = driver::ClientRectOnScreen(screen);
  const driver::Rect r = driver::WindowRect(child);
  return {r.left - inside.left, r.top - inside.top, r.right - inside.left, r.bottom - inside.top};
}

// The client area and every control of `form` laid out at `dpi`.
void ExpectLaidOutAt(HWND screen, Form form, UINT dpi) {
  const ScreenText& text = TextOf(form);
  const SIZE client = driver::ClientSize(screen);
  EXPECT_EQ(client.cx, Pixels(text.clientWidth, dpi)) << "client width at " << dpi << " dpi";
  EXPECT_EQ(client.cy, Pixels(text.clientHeight, dpi)) << "client height at " << dpi << " dpi";
  for (const ControlTwips& c : LayoutOf(form).controls) {
    HWND child = driver::Child(screen, c.id);
    ASSERT_NE(child, nullptr) << NameOf(c.id) << " is missing";
    SIZE size{Pixels(c.width, dpi), Pixels(c.height, dpi)};
    if (c.kind == Kind::Label)
      size = TextExtent(driver::ChildText(screen, c.id), ScreenFontAt(dpi, TextsUpTo(form)));
    const int left = Pixels(c.left, dpi), top = Pixels(c.top, dpi);
    const driver::Rect expected{left, top, left + size.cx, top + size.cy};
    const driver::Rect actual = RectInClient(screen, child);
    EXPECT_EQ(Describe(actual), Describe(expected)) << NameOf(c.id) << " at " << dpi << " dpi";
    if (c.kind == Kind::Label) {
      EXPECT_LE(actual.right, client.cx) << "the label runs past the window";
      EXPECT_LE(actual.bottom, client.cy) << "the label runs past the window";
    }
  }
}

}  // namespace

namespace {

int CALLBACK AddJapaneseFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
  auto& faces = *reinterpret_cast<std::vector<toolkit::FaceOffer>*>(found);
  const std::u16string name(reinterpret_cast<const char16_t*>(font->lfFaceName));
  for (const toolkit::FaceOffer& face : faces)
    if (face.name == name) return 1;
  faces.push_back({name, false, (font->lfPitchAndFamily & 0x3) == FIXED_PITCH, true});
  return 1;
}

LOGFONTW WithFace(LOGFONTW font, const std::u16string& face, bool japanese) {
  const std::size_t length =
      face.copy(reinterpret_cast<char16_t*>(font.lfFaceName), LF_FACESIZE - 1);
  font.lfFaceName[length] = L'\0';
  if (japanese) font.lfCharSet = SHIFTJIS_CHARSET;
  return font;
}

}  // namespace

bool HasGlyphs(const LOGFONTW& font, std::wstring text) {
  std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT handle = CreateFontIndirectW(&font);
  HGDIOBJ previous = SelectObject(dc, handle);
  std::vector<WORD> glyphs(text.size());
  const DWORD done = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                      glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  DeleteObject(handle);
  DeleteDC(dc);
  return done != GDI_ERROR && std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

LOGFONTW ScreenFontAt(UINT dpi, const std::wstring& texts) {
  const LOGFONTW message = driver::MessageFontAt(dpi);
  std::vector<toolkit::FaceOffer> faces{
      {std::u16string(reinterpret_cast<const char16_t*>(message.lfFaceName)),
       HasGlyphs(message, texts), false, message.lfCharSet == SHIFTJIS_CHARSET}};
  if (faces.front().hasAllGlyphs) return message;
  HDC dc = CreateCompatibleDC(nullptr);
  LOGFONTW wanted{};
  wanted.lfCharSet = SHIFTJIS_CHARSET;
  EnumFontFamiliesExW(dc, &wanted, &AddJapaneseFace, reinterpret_cast<LPARAM>(&faces), 0);
  DeleteDC(dc);
  for (std::size_t i = 1; i < faces.size(); ++i)
    faces[i].hasAllGlyphs = HasGlyphs(WithFace(message, faces[i].name, true), texts);
  const std::size_t chosen = toolkit::ChooseFace(faces);
  return chosen == 0 ? message
                     : WithFace(message, faces[chosen].name, faces[chosen].japaneseCharset);
}

std::wstring TextsUpTo(Form form) {
  std::wstring texts;
  for (const Form shown : kShowDay) {
    const ScreenText& text = TextOf(shown);
    texts += text.label + text.command1 + text.command2;
    if (shown == form) break;
  }
  return texts;
}

SIZE TextExtent(const std::wstring& text, const LOGFONTW& description) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontIndirectW(&description);
  HGDIOBJ previous = SelectObject(dc, font);
  RECT extent{};
  DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return {extent.right - extent.left, extent.bottom - extent.top};
}

void ExpectPictureAt(HWND screen, Form form, UINT dpi) {
  const ScreenLayout& layout = LayoutOf(form);
  ASSERT_FALSE(TheConfig().pictures.empty()) << "no --pictures=DIR given";
  Gif gif;
  std::string error;
  const std::wstring path = TheConfig().pictures + L"\\" + layout.picture;
  ASSERT_TRUE(ReadGif(path, gif, error)) << driver::Utf8(path) << ": " << error;
  const ControlTwips& image = layout.controls.front();
  const int width = Pixels(image.width, dpi), height = Pixels(image.height, dpi);
  const int shownWidth = MulDiv(gif.width, static_cast<int>(dpi), 96);
  const int shownHeight = MulDiv(gif.height, static_cast<int>(dpi), 96);
  const COLORREF background = GetSysColor(COLOR_BTNFACE);
  const auto expected = [&](int x, int y) {
    if (x >= shownWidth || y >= shownHeight) return background;
    const int index = gif.index(x * gif.width / shownWidth, y * gif.height / shownHeight);
    return index == gif.transparent ? background : gif.palette[static_cast<std::size_t>(index)];
  };
  int wrong = 0;
  std::string first;
  // The window may still be painting when it first shows.
  driver::WaitFor(
      [&] {
        const driver::Capture shot = driver::Capture::Desktop();
        const driver::Rect inside = driver::ClientRectOnScreen(screen);
        wrong = 0;
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) {
            const COLORREF shown = shot.pixel(inside.left + x, inside.top + y);
            const COLORREF want = expected(x, y);
            if (shown == want || wrong++ > 0) continue;
            char text[96];
            std::snprintf(text, sizeof text, "(%d, %d) is %06lx, not %06lx", x, y,
                          static_cast<unsigned long>(shown), static_cast<unsigned long>(want));
            first = text;
          }
        return wrong == 0;
      },
      2s);
  EXPECT_EQ(wrong, 0) << driver::Utf8(layout.picture) << " at " << dpi << " dpi: " << wrong
                      << " of " << width * height << " pixels differ, first " << first
                      << " (colours as 0xBBGGRR)";
}

namespace {

// The display scaling of the prefix; the case fails if it is not the one asked for.
UINT DisplayDpi() {
  const UINT dpi = driver::SystemDpi();
  if (TheConfig().dpi) {
    EXPECT_EQ(dpi, static_cast<UINT>(TheConfig().dpi)) << "prefix scaling";
  }
  return dpi;
}

// Walks one show day from Form1, calling `check` on each screen, and ends the program.
template <typename Check>
void OnEachScreenOfADay(const Check& check) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  ASSERT_NO_FATAL_FAILURE(
      show.OnEachScreen([&](HWND screen, Form form) { check(show, screen, form); }));
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

TEST(Layout, ControlsSitAtTheirTabledTwips) {
  const UINT dpi = DisplayDpi();
  Report("display scaling under test: " + std::to_string(dpi) + " dpi");
  OnEachScreenOfADay([&](Session&, HWND screen, Form form) {
    EXPECT_EQ(driver::DpiOf(screen), dpi);
    ExpectLaidOutAt(screen, form, dpi);
    Screenshot(std::string(TextOf(form).name) + "-" + std::to_string(dpi) + "dpi", screen);
  });
}

TEST(Layout, PictureAreasShowTheirGifsScaledAtTheTopLeft) {
  const UINT dpi = DisplayDpi();
  OnEachScreenOfADay([&](Session&, HWND screen, Form form) { ExpectPictureAt(screen, form, dpi); });
}

// Tab and Shift+Tab go round the buttons in tab order. Labels and pictures take no focus,
// so the order of the windows themselves, which is what the dialog manager goes by, is
// where a label's tab index shows.
TEST(Layout, TabGoesRoundTheButtonsInTabOrder) {
  OnEachScreenOfADay([&](Session& show, HWND screen, Form form) {
    const ScreenLayout& layout = LayoutOf(form);
    std::vector<int> order;
    for (HWND child = GetWindow(screen, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const int id = GetDlgCtrlID(child);
      if (std::find(layout.tabOrder.begin(), layout.tabOrder.end(), id) != layout.tabOrder.end())
        order.push_back(id);
    }
    EXPECT_EQ(order, layout.tabOrder) << "the controls' order by tab index";

    std::vector<HWND> buttons;
    for (int id : layout.tabOrder)
      if (id == kCommand1 || id == kCommand2) buttons.push_back(driver::Child(screen, id));
    ASSERT_TRUE(driver::BringToFront(screen));
    ASSERT_EQ(driver::FocusOf(screen), driver::Child(screen, TextOf(form).focused));
    const std::size_t first = static_cast<std::size_t>(
        std::find(buttons.begin(), buttons.end(), driver::FocusOf(screen)) - buttons.begin());
    ASSERT_LT(first, buttons.size());
    const auto press = [&](std::initializer_list<WORD> keys, std::size_t at, const char* name) {
      HWND want = buttons[at % buttons.size()];
      driver::PressKeys(keys);
      // Once the program has handled the keys, the focus is where they put it.
      ASSERT_TRUE(show.program().Settled()) << name;
      EXPECT_EQ(driver::FocusOf(screen), want)
          << name << " did not bring the focus to " << NameOf(GetDlgCtrlID(want));
    };
    for (std::size_t step = 1; step <= buttons.size(); ++step) press({VK_TAB}, first + step, "Tab");
    for (std::size_t step = 1; step <= buttons.size(); ++step)
      press({VK_SHIFT, VK_TAB}, first + buttons.size() - step, "Shift+Tab");
  });
}

}  // namespace
}  // namespace e2e
