// What the system and other programs ask of a screen window: a close, a system command, a
// change of DPI. Each is taken only as far as the rules and the window itself confirm it.
#include "toolkit/rules/DpiChange.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/ScreenLayout.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/Input.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/SystemCommand.h"

namespace toolkit::win32 {

namespace {

// The rectangle of `window` laid out for `dpi` at the size its layout was made for (the
// rule's, before its texts are measured), its top-left corner kept; the screen enlarges it
// from there when its texts need it.
RECT FrameAt(HWND window, const WindowLayout& layout, DWORD style, DWORD exStyle, UINT dpi) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const ScreenPixels pixels =
      LayOutScreen(layout.clientWidth, layout.clientHeight, {}, {}, static_cast<int>(dpi));
  RECT sized{0, 0, pixels.clientWidth, pixels.clientHeight};
  if (!ClientToWindowRect(sized, style, exStyle, dpi)) return frame;
  OffsetRect(&sized, frame.left - sized.left, frame.top - sized.top);
  return sized;
}

}  // namespace

CloseOutcome ScreenWindow::closeOutcome(CloseRequest request) const {
  return input_.closeRequest(request, stand().framed, stand().shown);
}

void ScreenWindow::onCloseRequest(CloseRequest request) {
  switch (closeOutcome(request)) {
    case CloseOutcome::Refused:
      break;
    case CloseOutcome::ToScreen:
      events_.onCloseRequest();
      break;
    case CloseOutcome::EndsProgram:
      events_.onSessionEnd();
      break;
  }
}

bool ScreenWindow::takesSystemCommand(WPARAM wParam) const {
  // Only what the frame offers, whoever asks. The window menu's close, and Alt+F4, are
  // refused before they become a WM_CLOSE.
  const HWND window = window_.get();
  switch (
      OutcomeOf(SystemCommandOf(wParam), {stand().framed, IsIconic(window) || IsZoomed(window)})) {
    case SystemCommandOutcome::Taken:
      return true;
    case SystemCommandOutcome::Refused:
      return false;
    case SystemCommandOutcome::AsCloseRequest:
      return closeOutcome(CloseRequest::Window) != CloseOutcome::Refused;
  }
  return false;
}

void ScreenWindow::onDpiChangedMessage(WPARAM wParam, LPARAM lParam) {
  // Any program may send or post it, with any DPI and any number for the address of the
  // rectangle: only the window's own DPI says whether it changed, and only then is that
  // address read.
  const HWND window = window_.get();
  const UINT own = WindowDpi(window);
  switch (ActionOf({LOWORD(wParam), HIWORD(wParam), lParam != 0}, own, dpi())) {
    case DpiChangeAction::Ignored:
      break;
    case DpiChangeAction::TakeSuggested:
      onDpiChanged(own, *reinterpret_cast<const RECT*>(lParam));
      break;
    case DpiChangeAction::LayOutItsOwn:
      onDpiChanged(own, FrameAt(window, layout_, style(), exStyle(), own));
      break;
  }
}

}  // namespace toolkit::win32
