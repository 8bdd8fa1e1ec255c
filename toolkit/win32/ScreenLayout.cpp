// A screen laid out at a DPI: its frame from its client size, its icon, and every control
// and picture from their twips.
#include "toolkit/rules/Geometry.h"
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
  if (status.ok && shownBefore_) status = prepareArtwork();
  InvalidateRect(window_.get(), nullptr, TRUE);
  if (!status.ok) events_.onFailure(Operation::Relayout, status);
}

// The window's size from its client size at `dpi`; its top-left corner stays.
Status ScreenWindow::sizeFrame(UINT dpi) {
  if (layout_.maximized) return Status::Ok();
  RECT frame{0, 0, Pixels(layout_.clientWidth, dpi), Pixels(layout_.clientHeight, dpi)};
  if (!ClientToWindowRect(frame, style(), exStyle(), dpi)) return LastErrorStatus();
  if (!SetWindowPos(window_.get(), nullptr, 0, 0, frame.right - frame.left,
                    frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  return Status::Ok();
}

// Every control at `dpi`, which the window is laid out for from then on.
Status ScreenWindow::relayout(UINT dpi) {
  dpi_ = dpi;
  if (controls_.empty()) return Status::Ok();
  HFONT font = nullptr;
  const Status status = assets_.font(dpi, font);
  if (!status.ok) return status;
  for (Control& control : controls_) {
    const Status laid =
        layoutControl(control, control.kind == ControlKind::Picture ? nullptr : font, dpi);
    if (!laid.ok) return laid;
  }
  return Status::Ok();
}

// One control at `dpi`, its text in `font` (none for a picture).
Status ScreenWindow::layoutControl(Control& control, HFONT font, UINT dpi) {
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

// The program icon and the pictures at the window's DPI, made when first needed: from the
// first showing, after the opening boxes, which need none of them.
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
    const Status status = assets_.pictures().prepare(control.artwork, dpi_, picture);
    if (!status.ok) return status;
    InvalidateRect(control.window, nullptr, FALSE);
  }
  return Status::Ok();
}

}  // namespace toolkit::win32
