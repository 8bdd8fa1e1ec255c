// What a screen draws itself: its pictures, blended over the window's background at its
// DPI, and the black screen's black.
#include "toolkit/win32/Assets.h"
#include "toolkit/win32/ScreenWindow.h"

namespace toolkit::win32 {

bool ScreenWindow::onDrawItem(const DRAWITEMSTRUCT& item) {
  const int index = static_cast<int>(item.CtlID) - kFirstControlId;
  if (item.CtlType != ODT_STATIC || index < 0 ||
      static_cast<std::size_t>(index) >= controls_.size())
    return false;
  const Control& control = controls_[static_cast<std::size_t>(index)];
  if (control.kind != ControlKind::Picture) return false;

  // Transparent pixels show the window's background.
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const PreparedPicture picture = assets_.pictures().find(control.artwork, layoutDpi());
  if (!picture.bitmap) return true;
  const UniqueMemoryDc memory(CreateCompatibleDC(item.hDC));
  if (!memory) return true;
  const Selection selection(memory.get(), picture.bitmap);
  BLENDFUNCTION blend{};
  blend.BlendOp = AC_SRC_OVER;
  blend.SourceConstantAlpha = 255;
  blend.AlphaFormat = AC_SRC_ALPHA;
  GdiAlphaBlend(item.hDC, item.rcItem.left, item.rcItem.top, picture.width, picture.height,
                memory.get(), 0, 0, picture.width, picture.height, blend);
  return true;
}

void ScreenWindow::onEraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(window_.get(), &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

}  // namespace toolkit::win32
