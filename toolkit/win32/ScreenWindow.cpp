#include "toolkit/win32/ScreenWindow.h"

#include "toolkit/win32/Clock.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/Input.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

ATOM screenClass = 0;  // set once by Register

BOOL CALLBACK AddScreen(HWND window, LPARAM list) {
  if (ScreenWindow::FromHandle(window))
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

ScreenWindow::ScreenWindow(const Context& context, const WindowLayout& layout, WindowEvents& events)
    : instance_(context.instance),
      clock_(context.clock),
      assets_(context.assets),
      input_(context.input),
      stands_(context.stands),
      id_(context.stands.add(layout)),
      events_(events),
      layout_(layout),
      title_(layout.title) {}

ScreenWindow::~ScreenWindow() { stands_.gone(id_); }

Status ScreenWindow::Register(HINSTANCE instance) {
  WNDCLASSEXW windowClass = WindowClassOf<ScreenWindow>(instance, kScreenClass);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  screenClass = RegisterClassExW(&windowClass);
  if (!screenClass) return LastErrorStatus();
  return Status::Ok();
}

ScreenWindow* ScreenWindow::FromHandle(HWND window) {
  if (!window || !screenClass || GetClassLongPtrW(window, GCW_ATOM) != screenClass) return nullptr;
  return reinterpret_cast<ScreenWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND ScreenWindow::HandleOf(std::optional<WindowStands::Id> id) {
  if (!id) return nullptr;
  for (const HWND window : All())
    if (FromHandle(window)->id_ == *id) return window;
  return nullptr;
}

std::vector<HWND> ScreenWindow::All() {
  std::vector<HWND> screens;
  EnumThreadWindows(GetCurrentThreadId(), &AddScreen, reinterpret_cast<LPARAM>(&screens));
  return screens;
}

DWORD ScreenWindow::style() const {
  const DWORD frame = stand().framed ? WS_CAPTION | WS_SYSMENU : WS_POPUP;
  return frame | WS_CLIPCHILDREN;
}

DWORD ScreenWindow::exStyle() const {
  DWORD extended = 0;
  if (!stand().taskbarEntry) extended |= WS_EX_TOOLWINDOW;
  if (stand().covering) extended |= WS_EX_TOPMOST;
  return extended;
}

Status ScreenWindow::create() {
  // Made on the primary monitor, where its first showing centres it.
  const HWND window = CreateWindowExW(exStyle(), kScreenClass, Wide(title_.text()), style(), 0, 0,
                                      0, 0, nullptr, nullptr, instance_, this);
  if (!window) return LastErrorStatus();
  window_.reset(window);
  return layOutNew(WindowDpi(window));
}

LRESULT ScreenWindow::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Until CreateWindowExW returns, the window takes the defaults.
  if (window != window_.get()) {
    if (message == WM_NCCREATE) EnableNonClientScaling(window);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  switch (message) {
    case WM_CLOSE:
      // The window is never destroyed by a close request: the screen decides, if the
      // rules let the request reach it.
      onCloseRequest(CloseRequest::Window);
      return 0;
    case WM_SYSCOMMAND:
      if (!takesSystemCommand(wParam)) return 0;
      break;
    case WM_QUERYENDSESSION:
      return TRUE;  // the show holds up no log-off or shutdown
    case WM_ENDSESSION:
      if (wParam) onCloseRequest(CloseRequest::SessionEnd);
      return 0;
    case WM_COMMAND:
      onCommand(wParam, lParam);
      return 0;
    case WM_ACTIVATE:
      onActivate(wParam);
      return 0;
    case WM_NEXTDLGCTL:
      // The dialog manager's focus moves: only onto a button, in the buttons' tab order.
      if (LOWORD(lParam)) {
        focusControl(reinterpret_cast<HWND>(wParam));
      } else {
        input_.nextControl(*this, wParam != 0);
      }
      return 0;
    case WM_DISPLAYCHANGE:
      onDisplayChange();
      return 0;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) onDisplayChange();
      break;
    case WM_DPICHANGED:
      onDpiChangedMessage(wParam, lParam);
      return 0;
    case WM_DRAWITEM:
      if (onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
      break;
    case WM_ERASEBKGND:
      if (layout_.blackBackground) {
        onEraseBackground(reinterpret_cast<HDC>(wParam));
        return 1;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void ScreenWindow::onCommand(WPARAM wParam, LPARAM lParam) {
  const HWND from = reinterpret_cast<HWND>(lParam);
  if (from) {
    const int index = LOWORD(wParam) - kFirstControlId;
    if (HIWORD(wParam) != BN_CLICKED || index < 0 ||
        static_cast<std::size_t>(index) >= controls_.size())
      return;
    const Control& control = controls_[static_cast<std::size_t>(index)];
    if (control.kind != ControlKind::Button || control.window != from) return;
    // Whatever loop it came through, and sent by whomever.
    if (input_.clicks(ClickBy::Button, stands())) control.onClick();
    return;
  }
  // Enter reaches a window that is not a dialog as IDOK from the dialog manager: the
  // focused button answers it, as Space would. Esc (IDCANCEL) answers nothing.
  if (LOWORD(wParam) != IDOK) return;
  const HWND focus = GetFocus();
  for (const Control& control : controls_) {
    if (control.kind == ControlKind::Button && control.window == focus && IsWindowEnabled(focus)) {
      if (input_.clicks(ClickBy::Key, stands())) control.onClick();
      return;
    }
  }
}

Status ScreenWindow::startTimer(const TimerLayout& layout, Handler onTick) {
  return clock_.add(layout.intervalMs, std::move(onTick), this);
}

Status ScreenWindow::show() {
  // Its title and labels as they are now before it becomes visible: a screen reader reads
  // the title as the window comes to the front.
  clock_.refreshOwed(this);
  input_.screenShown();
  const HWND window = window_.get();
  Status status = layOutFirst();
  if (status.ok) status = prepareArtwork();
  if (!status.ok) return status;
  if (stand().covering) {
    // The whole monitor, taskbar included, where the user looks: that of the screen in
    // front, else of the screen it follows, hidden just before.
    status = coverMonitor(HandleOf(stands_.boxPlace()), SWP_SHOWWINDOW);
  } else {
    status = place(stands_.placementOf(id_));
    SetLastError(0);
    if (status.ok) ShowWindow(window, SW_SHOW);
  }
  if (!status.ok) return status;
  if (!IsWindowVisible(window)) return LastErrorStatus();
  stands_.shown(id_, GetTickCount());
  // Windows may refuse the foreground to a process the user is not working in; the window
  // is shown all the same, so that is no failure.
  SetForegroundWindow(window);
  return Status::Ok();
}

Status ScreenWindow::hide() {
  const HWND window = window_.get();
  SetLastError(0);
  ShowWindow(window, SW_HIDE);
  if (IsWindowVisible(window)) return LastErrorStatus();
  stands_.hidden(id_);
  return Status::Ok();
}

Status ScreenWindow::setTitle(std::u16string_view title) {
  return title_.set(title, [this](const std::u16string& shown) {
    return SetWindowTextW(window_.get(), Wide(shown)) ? Status::Ok() : LastErrorStatus();
  });
}

}  // namespace toolkit::win32
