#include "Checks.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StandIns.h"
#include "tests/e2e/Gif.h"
#include "toolkit/win32/WindowNames.h"

namespace layer {
namespace {

using toolkit::ControlKind;

HWND ControlOf(HWND screen, std::size_t index) {
  return GetDlgItem(screen, toolkit::win32::kFirstControlId + static_cast<int>(index));
}

std::wstring TextOf(HWND control) {
  wchar_t text[512] = {};
  GetWindowTextW(control, text, 512);
  return text;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") " +
         std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top);
}

}  // namespace

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

RECT FrameFor(HWND window, int clientWidth, int clientHeight) {
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  return frame;
}

toolkit::ScreenPixels ExpectedLayout(const ScreenPlan& plan, HWND screen, UINT dpi) {
  std::vector<toolkit::PlacedControl> placed;
  toolkit::FaceMetrics face;
  HDC dc = CreateCompatibleDC(nullptr);
  for (std::size_t index = 0; index < plan.controls.size(); ++index) {
    const ControlPlan& c = plan.controls[index];
    toolkit::PlacedControl& p = placed.emplace_back(
        toolkit::PlacedControl{c.kind, c.left, c.top, c.width, c.height, c.autoSize});
    if (c.kind == ControlKind::Picture) continue;
    const HWND control = ControlOf(screen, index);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    const HGDIOBJ previous = SelectObject(dc, font);
    face.fontHeight = std::abs(description.lfHeight);
    if (description.lfHeight > 0) {
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      face.fontHeight = metrics.tmHeight - metrics.tmInternalLeading;
    }
    RECT extent{};
    const std::wstring text = TextOf(control);
    DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE | DT_LEFT);
    p.text = {extent.right - extent.left, extent.bottom - extent.top};
    SelectObject(dc, previous);
  }
  DeleteDC(dc);
  return toolkit::LayOutScreen(plan.clientWidth, plan.clientHeight, placed, face,
                               static_cast<int>(dpi));
}

void ExpectLaidOut(const ScreenPlan& plan, HWND screen, const toolkit::ScreenPixels& pixels) {
  RECT client{};
  GetClientRect(screen, &client);
  EXPECT_EQ(client.right, pixels.clientWidth) << plan.name << "'s client width";
  EXPECT_EQ(client.bottom, pixels.clientHeight) << plan.name << "'s client height";
  for (std::size_t index = 0; index < plan.controls.size(); ++index) {
    const HWND control = ControlOf(screen, index);
    ASSERT_NE(control, nullptr) << plan.name << "'s control " << index << " is missing";
    RECT r = WindowRect(control);
    MapWindowPoints(HWND_DESKTOP, screen, reinterpret_cast<POINT*>(&r), 2);
    const toolkit::Rect& want = pixels.controls[index];
    EXPECT_EQ(Describe(r), Describe(RECT{want.left, want.top, want.right, want.bottom}))
        << plan.name << "'s control " << index << " at layout DPI " << pixels.layoutDpi;
  }
}

void ExpectFontAt(const ScreenPlan& plan, HWND screen, UINT dpi) {
  const LONG height = MessageFontAt(dpi).lfHeight;
  for (std::size_t index = 0; index < plan.controls.size(); ++index) {
    if (plan.controls[index].kind == ControlKind::Picture) continue;
    const auto font =
        reinterpret_cast<HFONT>(SendMessageW(ControlOf(screen, index), WM_GETFONT, 0, 0));
    LOGFONTW description{};
    ASSERT_NE(GetObjectW(font, sizeof description, &description), 0)
        << plan.name << "'s control " << index << " has no font";
    EXPECT_EQ(description.lfHeight, height)
        << plan.name << "'s control " << index << ": not the message font of " << dpi << " dpi";
  }
}

void ExpectIcons(HWND screen, int big, int small) {
  for (const auto& [which, size, name] :
       {std::tuple{ICON_BIG, big, "big"}, std::tuple{ICON_SMALL, small, "small"}}) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(screen, WM_GETICON, which, 0));
    ICONINFO info{};
    ASSERT_TRUE(icon && GetIconInfo(icon, &info)) << "no " << name << " icon";
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    EXPECT_EQ(bitmap.bmWidth, size) << "the " << name << " icon's width";
  }
}

void ExpectPictures(const ScreenPlan& plan, HWND screen, UINT layoutDpi) {
  for (std::size_t index = 0; index < plan.controls.size(); ++index) {
    const ControlPlan& c = plan.controls[index];
    if (c.kind != ControlKind::Picture) continue;
    e2e::Gif gif;
    std::string error;
    ASSERT_TRUE(e2e::ReadGif(PicturesFolder() + L"\\" + c.gif, gif, error)) << error;
    const HWND control = ControlOf(screen, index);
    RECT area{};
    GetClientRect(control, &area);
    const int width = area.right, height = area.bottom;
    ASSERT_GT(width * height, 0) << plan.name << "'s picture has no area";
    // The control draws itself into a 32-bit bitmap of its size.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(target, nullptr);
    const HGDIOBJ previous = SelectObject(dc, target);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    const int shownWidth = MulDiv(gif.width, static_cast<int>(layoutDpi), 96);
    const int shownHeight = MulDiv(gif.height, static_cast<int>(layoutDpi), 96);
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        COLORREF want = background;
        if (x < shownWidth && y < shownHeight) {
          const int i = gif.index(x * gif.width / shownWidth, y * gif.height / shownHeight);
          if (i != gif.transparent) want = gif.palette[static_cast<std::size_t>(i)];
        }
        const std::uint32_t bgra = static_cast<const std::uint32_t*>(bits)[y * width + x];
        const COLORREF shown = RGB((bgra >> 16) & 0xff, (bgra >> 8) & 0xff, bgra & 0xff);
        if (shown == want || wrong++ > 0) continue;
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d) is %06lx, not %06lx", x, y,
                      static_cast<unsigned long>(shown), static_cast<unsigned long>(want));
        first = text;
      }
    SelectObject(dc, previous);
    DeleteObject(target);
    DeleteDC(dc);
    EXPECT_EQ(wrong, 0) << plan.name << "'s picture at layout DPI " << layoutDpi << ": " << wrong
                        << " of " << width * height << " pixels differ, first " << first
                        << " (colours as 0xBBGGRR)";
  }
}

}  // namespace layer
