#include "toolkit/win32/ControlSubclass.h"

#include <commctrl.h>

#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

// A control is a child of its screen, and no one's to end, hide, shrink or size but the
// screen's: the default window procedure would destroy it on WM_CLOSE and carry out any
// system command sent to it (a minimized button draws as before but presses no more). Both
// are answered here with no action, whoever sends them. The one system command a person
// makes on a focused control, a key for the window menu (Alt and a letter), goes on to
// the screen, whose frame decides; Alt+F4 and Alt+Space go to the screen by themselves.
bool Refused(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) return true;
  if (message != WM_SYSCOMMAND) return false;
  if ((wParam & 0xFFF0) == SC_KEYMENU)
    SendMessageW(GetAncestor(control, GA_ROOT), WM_SYSCOMMAND, wParam, lParam);
  return true;
}

LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                             DWORD_PTR) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(control, &ControlProc, id);
  if (Refused(control, message, wParam, lParam)) return 0;
  return DefSubclassProc(control, message, wParam, lParam);
}

// Under Wine, the themed push button turns hot on WM_MOUSEHOVER, which it asks for on
// WM_MOUSEMOVE with a 1 ms hover time together with WM_MOUSELEAVE, unless TME_QUERY says
// that some tracking is already under way. Two things go wrong there:
//
// - Once the hover has come, Wine keeps the 1 ms tracking timer running for the leave,
//   so the pointer is polled every 10 ms for as long as it rests on the button: a few
//   per cent of a core for a window that does nothing. After the button's own
//   WM_MOUSEHOVER, the button asks again for the leave alone at the system's hover time,
//   which replaces that request: it still goes cold when the pointer leaves, and nothing
//   polls at 10 ms meanwhile. Holding leave tracking, it asks for no new hover until the
//   pointer has left.
// - Wine keeps one tracking for the whole process, and TME_QUERY reports it whichever
//   window it is for. When the tracked window is destroyed while tracked (the OK button
//   of a message box clicked with the mouse), Wine keeps reporting it forever, and no
//   button asks for tracking again: none turns hot any more. So when the pointer moves
//   on a button while the tracking names another window, the button makes its own
//   request as it would have: that replaces the old tracking and tells the old window
//   that the pointer left.
//
// On Windows neither happens: the leave tracking is already there after the hover, and
// the tracking of a window ends when the pointer leaves it or the window goes; so these
// calls change nothing there.
LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR) {
  if (Refused(button, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_NCDESTROY:
      RemoveWindowSubclass(button, &ButtonProc, id);
      break;
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT current{};
      current.cbSize = sizeof current;
      current.dwFlags = TME_QUERY;
      if (TrackMouseEvent(&current) && current.hwndTrack && current.hwndTrack != button &&
          (current.dwFlags & (TME_HOVER | TME_LEAVE)) != 0) {
        TRACKMOUSEEVENT own{};
        own.cbSize = sizeof own;
        own.dwFlags = TME_HOVER | TME_LEAVE;
        own.hwndTrack = button;
        own.dwHoverTime = 1;
        TrackMouseEvent(&own);
      }
      break;
    }
    default:
      break;
  }
  const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
  if (message == WM_MOUSEHOVER) {
    TRACKMOUSEEVENT leave{};
    leave.cbSize = sizeof leave;
    leave.dwFlags = TME_LEAVE;
    leave.hwndTrack = button;
    leave.dwHoverTime = HOVER_DEFAULT;
    TrackMouseEvent(&leave);
  }
  return result;
}

}  // namespace

Status RefuseOutsideCommands(HWND control) {
  SetLastError(0);
  if (!SetWindowSubclass(control, &ControlProc, kSubclassId, 0)) return Status::Failed(LastError());
  return Status::Ok();
}

Status KeepHoverTrackingCheap(HWND button) {
  SetLastError(0);
  if (!SetWindowSubclass(button, &ButtonProc, kSubclassId, 0)) return Status::Failed(LastError());
  return Status::Ok();
}

}  // namespace toolkit::win32
