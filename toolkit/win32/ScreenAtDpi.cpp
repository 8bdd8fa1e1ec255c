// A screen laid out at a DPI: its texts measured in its face, the rule (ScreenLayout.h)
// deciding its client size and every control's rectangle, enlarged together when the texts
// need more room than the layout was made for (a larger text size, or a wider face), and
// those applied; its icon and pictures made for the DPIs it was laid out at. It owns the
// window's layout state (laid_).
#include <cstdlib>
#include <vector>

#include "toolkit/rules/ScreenLayout.h"
#include "toolkit/win32/Assets.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

// As Windows' own per-monitor sample does it: take the rectangle Windows suggests, then lay
// every control and picture out again at the new DPI.
void ScreenWindow::onDpiChanged(UINT dpi, const RECT& suggested) {
  if (dpi == 0) return;
  Status status = Status::Ok();
  if (stand().covering) {
    // Still the whole monitor it is on, and shown only if it was.
    status = coverMonitor(window_.get(), SWP_NOACTIVATE);
  } else if (!SetWindowPos(window_.get(), nullptr, suggested.left, suggested.top,
                           suggested.right - suggested.left, suggested.bottom - suggested.top,
                           SWP_NOZORDER | SWP_NOACTIVATE)) {
    status = LastErrorStatus();
  }
  if (status.ok) status = relayout(dpi);
  if (status.ok && stand().shownOrder != 0) status = prepareArtwork();
  InvalidateRect(window_.get(), nullptr, TRUE);
  if (!status.ok) events_.onFailure(Operation::Relayout, status);
}

// The window's size from a client size in pixels, in a frame at its own DPI; its top-left
// corner stays.
Status ScreenWindow::sizeFrame(const ScreenPixels& pixels) {
  if (stand().covering) return Status::Ok();
  RECT frame{0, 0, pixels.clientWidth, pixels.clientHeight};
  if (!ClientToWindowRect(frame, style(), exStyle(), laid_.dpi)) return LastErrorStatus();
  if (!SetWindowPos(window_.get(), nullptr, 0, 0, frame.right - frame.left,
                    frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  return Status::Ok();
}

Status ScreenWindow::layOutNew(UINT dpi) {
  laid_.dpi = laid_.layoutDpi = dpi;
  return sizeFrame(
      LayOutScreen(layout_.clientWidth, layout_.clientHeight, {}, {}, static_cast<int>(dpi)));
}

// Every control at `dpi`, which the window is laid out for from then on.
Status ScreenWindow::relayout(UINT dpi) {
  laid_.dpi = dpi;
  laid_.layoutDpi = dpi;
  return controls_.empty() ? Status::Ok() : layOutAgain(LayoutCause::Dpi);
}

Status ScreenWindow::layOutFirst() {
  if (laid_.controls) return Status::Ok();
  laid_.controls = true;
  return applyLayout(LayoutCause::Text);
}

Status ScreenWindow::layOutAgain(LayoutCause cause) {
  return laid_.controls ? applyLayout(cause) : Status::Ok();
}

// The screen laid out once from its layout, its texts as measured in the face at the
// window's DPI, and that face: the frame, when the layout DPI or the face changed (or, for a
// new DPI, when the layout is not at the DPI whose frame Windows suggested), and every
// control.
Status ScreenWindow::applyLayout(LayoutCause cause) {
  HFONT font = nullptr;
  Status status = assets_.font(laid_.dpi, font);
  // One for each control, made at their number at once.
  std::vector<PlacedControl> placed(controls_.size());
  FaceMetrics face;
  if (status.ok) status = measure(font, placed, face);
  if (!status.ok) return status;
  const ScreenPixels pixels = LayOutScreen(layout_.clientWidth, layout_.clientHeight, placed, face,
                                           static_cast<int>(laid_.dpi));
  const bool changed = static_cast<UINT>(pixels.layoutDpi) != laid_.layoutDpi || font != laid_.font;
  laid_.layoutDpi = static_cast<UINT>(pixels.layoutDpi);
  laid_.font = font;
  if (SizesFrame(cause, pixels.layoutDpi, static_cast<int>(laid_.dpi), changed))
    status = sizeFrame(pixels);
  for (std::size_t index = 0; status.ok && index < controls_.size(); ++index)
    status = placeControl(controls_[index], pixels.controls[index]);
  if (status.ok && cause == LayoutCause::Text && changed && stand().shownOrder != 0)
    status = prepareArtwork();
  return status;
}

// The extent of every control's text in `font` at the window's DPI, one in `out` for each, and the
// face's height.
Status ScreenWindow::measure(HFONT font, std::span<PlacedControl> out, FaceMetrics& face) const {
  LOGFONTW description{};
  if (!GetObjectW(font, sizeof description, &description)) return LastErrorStatus();
  const WindowDc dc(window_.get());
  if (!dc.get()) return LastErrorStatus();
  const Selection selection(dc.get(), font);
  face.fontHeight = std::abs(description.lfHeight);
  if (description.lfHeight > 0) {
    // A cell height: the character height is the cell less its internal leading.
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc.get(), &metrics)) return LastErrorStatus();
    face.fontHeight = metrics.tmHeight - metrics.tmInternalLeading;
  }
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    const Control& control = controls_[index];
    PlacedControl& placed = out[index];
    placed = {control.kind,  control.left,   control.top,
              control.width, control.height, control.autoSize};
    if (control.kind == ControlKind::Picture) continue;
    RECT extent{};
    if (!DrawTextW(dc.get(), Wide(control.text.text()), -1, &extent,
                   DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE | DT_LEFT))
      return LastErrorStatus();
    placed.text = {static_cast<int>(extent.right - extent.left),
                   static_cast<int>(extent.bottom - extent.top)};
  }
  return Status::Ok();
}

// One control at its rectangle, its text in the screen's font (none for a picture).
Status ScreenWindow::placeControl(const Control& control, const Rect& rect) {
  // A control gone (no other program can end one) is laid out no more: the others are.
  if (!IsWindow(control.window)) return Status::Ok();
  if (control.kind != ControlKind::Picture)
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(laid_.font), FALSE);
  if (!SetWindowPos(control.window, nullptr, rect.left, rect.top, rect.width(), rect.height(),
                    SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  InvalidateRect(control.window, nullptr, TRUE);
  return Status::Ok();
}

// The program icon at the window's DPI and the pictures at the layout DPI, made when first
// needed: from the first showing, after the opening boxes, which need none of them.
Status ScreenWindow::prepareArtwork() {
  if (layout_.programIcon && laid_.iconDpi != laid_.dpi) {
    HICON bigIcon = nullptr, smallIcon = nullptr;
    const Status status = assets_.icons(laid_.dpi, bigIcon, smallIcon);
    if (!status.ok) return status;
    SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window_.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    laid_.iconDpi = laid_.dpi;
  }
  for (const Control& control : controls_) {
    if (control.kind != ControlKind::Picture) continue;
    PreparedPicture picture;
    const Status status = assets_.pictures().prepare(control.artwork, laid_.layoutDpi, picture);
    if (!status.ok) return status;
    InvalidateRect(control.window, nullptr, FALSE);
  }
  return Status::Ok();
}

}  // namespace toolkit::win32
