// A screen laid out at a DPI: its frame from its client size, its icon, and every control
// and picture from their twips, all of it enlarged together when its texts need more room
// than the layout was made for (a larger text size, or a wider face).
#include <cstdlib>
#include <vector>

#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/TextScale.h"
#include "toolkit/win32/Assets.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

int Pixels(int twips, UINT dpi) { return TwipsToPixels(twips, static_cast<int>(dpi)); }

}  // namespace

// As Windows' own per-monitor sample does it: take the rectangle Windows suggests, then lay
// every control and picture out again at the new DPI.
void ScreenWindow::onDpiChanged(UINT dpi, const RECT& suggested) {
  if (dpi == 0) return;
  Status status = Status::Ok();
  if (layout_.maximized) {
    // Still the whole monitor it is on, and shown only if it was.
    status = coverMonitor(window_.get(), SWP_NOACTIVATE);
  } else if (!SetWindowPos(window_.get(), nullptr, suggested.left, suggested.top,
                           suggested.right - suggested.left, suggested.bottom - suggested.top,
                           SWP_NOZORDER | SWP_NOACTIVATE)) {
    status = LastErrorStatus();
  }
  if (status.ok) status = relayout(dpi);
  if (status.ok && shownAt_) status = prepareArtwork();
  InvalidateRect(window_.get(), nullptr, TRUE);
  if (!status.ok) events_.onFailure(Operation::Relayout, status);
}

// The window's size from its client size at the layout DPI, in a frame at its own DPI;
// its top-left corner stays.
Status ScreenWindow::sizeFrame() {
  if (layout_.maximized) return Status::Ok();
  RECT frame{0, 0, Pixels(layout_.clientWidth, layoutDpi_),
             Pixels(layout_.clientHeight, layoutDpi_)};
  if (!ClientToWindowRect(frame, style(), exStyle(), dpi_)) return LastErrorStatus();
  if (!SetWindowPos(window_.get(), nullptr, 0, 0, frame.right - frame.left,
                    frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  return Status::Ok();
}

// Every control at `dpi`, which the window is laid out for from then on, the controls
// enlarged when their texts need it.
Status ScreenWindow::relayout(UINT dpi) {
  dpi_ = dpi;
  layoutDpi_ = dpi;
  if (controls_.empty()) return Status::Ok();
  HFONT font = nullptr;
  Status status = assets_.font(dpi, font);
  if (status.ok) status = neededLayoutDpi(font, layoutDpi_);
  // At the size the layout was made for, the frame is the one Windows suggested.
  if (status.ok && layoutDpi_ != dpi) status = sizeFrame();
  return status.ok ? layoutControls(font) : status;
}

// Lays out a control just added or given a new text; when the screen's texts now need
// another layout DPI or font, the frame and every control at that DPI in that font.
Status ScreenWindow::fitTexts(Control& changed) {
  HFONT font = nullptr;
  Status status = assets_.font(dpi_, font);
  UINT needed = layoutDpi_;
  if (status.ok) status = neededLayoutDpi(font, needed);
  if (!status.ok) return status;
  // A character that no earlier text had may have brought another face.
  if (needed == layoutDpi_ && font == font_)
    return layoutControl(changed, changed.kind == ControlKind::Picture ? nullptr : font,
                         layoutDpi_);
  layoutDpi_ = needed;
  status = sizeFrame();
  if (status.ok) status = layoutControls(font);
  if (status.ok && shownAt_) status = prepareArtwork();
  return status;
}

// The layout DPI the texts of the labels and buttons need in `font` at the window's DPI.
Status ScreenWindow::neededLayoutDpi(HFONT font, UINT& out) const {
  LOGFONTW description{};
  if (!GetObjectW(font, sizeof description, &description)) return LastErrorStatus();
  const WindowDc dc(window_.get());
  if (!dc.get()) return LastErrorStatus();
  const Selection selection(dc.get(), font);
  int fontHeight = std::abs(description.lfHeight);
  if (description.lfHeight > 0) {
    // A cell height: the character height is the cell less its internal leading.
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc.get(), &metrics)) return LastErrorStatus();
    fontHeight = metrics.tmHeight - metrics.tmInternalLeading;
  }
  std::vector<TextRoom> texts;
  for (const Control& control : controls_) {
    if (control.kind == ControlKind::Picture) continue;
    RECT extent{};
    if (!DrawTextW(dc.get(), Wide(control.text.text()), -1, &extent,
                   DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE | DT_LEFT))
      return LastErrorStatus();
    const bool button = control.kind == ControlKind::Button;
    texts.push_back({static_cast<int>(extent.right - extent.left),
                     button ? control.width : layout_.clientWidth - control.left,
                     button ? kButtonTextMargin : 0});
  }
  out = static_cast<UINT>(LayoutDpi(static_cast<int>(dpi_), fontHeight, texts));
  return Status::Ok();
}

// Every control at the layout DPI, the labels and buttons in `font`.
Status ScreenWindow::layoutControls(HFONT font) {
  font_ = font;
  for (Control& control : controls_) {
    const Status laid =
        layoutControl(control, control.kind == ControlKind::Picture ? nullptr : font, layoutDpi_);
    if (!laid.ok) return laid;
  }
  return Status::Ok();
}

// One control at `dpi`, its text in `font` (none for a picture).
Status ScreenWindow::layoutControl(Control& control, HFONT font, UINT dpi) {
  // A control gone (no other program can end one) is laid out no more: the others are.
  if (!IsWindow(control.window)) return Status::Ok();
  int width = Pixels(control.width, dpi);
  int height = Pixels(control.height, dpi);
  if (font) SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (control.kind == ControlKind::Label && control.autoSize) {
    // The size of the text in the label's font.
    const WindowDc dc(control.window);
    if (!dc.get()) return LastErrorStatus();
    const Selection selection(dc.get(), font);
    RECT text{};
    if (!DrawTextW(dc.get(), Wide(control.text.text()), -1, &text,
                   DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE | DT_LEFT))
      return LastErrorStatus();
    width = text.right - text.left;
    height = text.bottom - text.top;
  }
  if (!SetWindowPos(control.window, nullptr, Pixels(control.left, dpi), Pixels(control.top, dpi),
                    width, height, SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  InvalidateRect(control.window, nullptr, TRUE);
  return Status::Ok();
}

// The program icon at the window's DPI and the pictures at the layout DPI, made when first
// needed: from the first showing, after the opening boxes, which need none of them.
Status ScreenWindow::prepareArtwork() {
  if (layout_.programIcon && iconDpi_ != dpi_) {
    HICON bigIcon = nullptr, smallIcon = nullptr;
    const Status status = assets_.icons(dpi_, bigIcon, smallIcon);
    if (!status.ok) return status;
    SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window_.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    iconDpi_ = dpi_;
  }
  for (const Control& control : controls_) {
    if (control.kind != ControlKind::Picture) continue;
    PreparedPicture picture;
    const Status status = assets_.pictures().prepare(control.artwork, layoutDpi_, picture);
    if (!status.ok) return status;
    InvalidateRect(control.window, nullptr, FALSE);
  }
  return Status::Ok();
}

}  // namespace toolkit::win32
