#include "toolkit/win32/ScreenWindow.h"

#include "toolkit/win32/ButtonHover.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/Text.h"
#include "toolkit/win32/Win32Toolkit.h"

namespace toolkit::win32 {

namespace {

Status LastErrorStatus() { return Status::Failed(LastError()); }

}  // namespace

ScreenWindow::ScreenWindow(Win32Toolkit& toolkit, const WindowSpec& layout, WindowEvents& events)
    : toolkit_(toolkit), events_(events), layout_(layout) {}

Status ScreenWindow::Register(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ScreenWindow::Proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = kScreenClass;
  if (!RegisterClassExW(&windowClass)) return LastErrorStatus();
  return Status::Ok();
}

DWORD ScreenWindow::style() const {
  const DWORD frame = layout_.border == Border::FixedSingle ? WS_CAPTION | WS_SYSMENU : WS_POPUP;
  return frame | WS_CLIPCHILDREN;
}

DWORD ScreenWindow::exStyle() const {
  DWORD extended = 0;
  if (!layout_.taskbarEntry) extended |= WS_EX_TOOLWINDOW;
  if (layout_.maximized) extended |= WS_EX_TOPMOST;
  return extended;
}

Status ScreenWindow::create() {
  title_.assign(layout_.title);
  // Made on the primary monitor, where its first showing centres it.
  const HWND window = CreateWindowExW(exStyle(), kScreenClass, Wide(title_), style(), 0, 0, 0, 0,
                                      nullptr, nullptr, toolkit_.instance(), this);
  if (!window) return LastErrorStatus();
  window_.reset(window);
  titleKnown_ = true;
  return layout(WindowDpi(window));
}

LRESULT CALLBACK ScreenWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    EnableNonClientScaling(window);
  }
  auto* self = reinterpret_cast<ScreenWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  // Until CreateWindowExW returns, the window takes the defaults.
  if (!self || self->window_.get() != window)
    return DefWindowProcW(window, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

LRESULT ScreenWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = window_.get();
  switch (message) {
    case WM_CLOSE:
      // The screen decides; the window is never destroyed by a close request.
      if (!toolkit_.stopped()) events_.onCloseRequest();
      return 0;
    case WM_COMMAND:
      if (!toolkit_.stopped()) onCommand(wParam, lParam);
      return 0;
    case WM_ACTIVATE:
      onActivate(wParam);
      return 0;
    case WM_NEXTDLGCTL:
      // The dialog manager's Tab and Shift+Tab.
      if (LOWORD(lParam)) {
        SetFocus(reinterpret_cast<HWND>(wParam));
      } else {
        nextFocus(wParam != 0);
      }
      return 0;
    case WM_DPICHANGED:
      onDpiChanged(HIWORD(wParam));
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

void ScreenWindow::tick() {
  if (!toolkit_.stopped()) events_.onTick();
}

void ScreenWindow::onCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const HWND from = reinterpret_cast<HWND>(lParam);
  if (from) {
    const int index = id - kFirstControlId;
    if (HIWORD(wParam) == BN_CLICKED && index >= 0 &&
        static_cast<std::size_t>(index) < controls_.size() &&
        controls_[static_cast<std::size_t>(index)].kind == Kind::Button &&
        controls_[static_cast<std::size_t>(index)].window == from) {
      events_.onClick(index);
    }
    return;
  }
  // Enter reaches a window that is not a dialog as IDOK from the dialog manager: the
  // focused button answers it, as Space would. Esc (IDCANCEL) answers nothing.
  if (id == IDOK) {
    const HWND focus = GetFocus();
    for (std::size_t index = 0; index < controls_.size(); ++index) {
      const Control& control = controls_[index];
      if (control.kind == Kind::Button && control.window == focus && IsWindowEnabled(focus)) {
        events_.onClick(static_cast<ControlId>(index));
        return;
      }
    }
  }
}

void ScreenWindow::onActivate(WPARAM wParam) {
  const HWND window = window_.get();
  if (LOWORD(wParam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) focus_ = focus;
    return;
  }
  HWND target = focus_ && IsChild(window, focus_) ? focus_ : nullptr;
  // On the first activation: the control with the lowest tab index that takes the focus.
  if (!target) target = GetNextDlgTabItem(window, nullptr, FALSE);
  SetFocus(target ? target : window);
}

void ScreenWindow::nextFocus(bool previous) {
  const HWND window = window_.get();
  const HWND focus = GetFocus();
  const HWND next = GetNextDlgTabItem(window, IsChild(window, focus) ? focus : nullptr, previous);
  if (next) SetFocus(next);
}

void ScreenWindow::onDpiChanged(UINT dpi) {
  if (dpi == 0) return;
  if (layout_.maximized) {
    // Still the whole monitor it is on.
    const Status status = coverMonitor(window_.get());
    if (!status.ok) toolkit_.fatal(Operation::Show, status);
    return;
  }
  Status status = layout(dpi);
  if (status.ok && shownBefore_) status = preparePictures(dpi);
  if (!status.ok) toolkit_.fatal(Operation::BuildControl, status);
  InvalidateRect(window_.get(), nullptr, TRUE);
}

bool ScreenWindow::onDrawItem(const DRAWITEMSTRUCT& item) {
  const int index = static_cast<int>(item.CtlID) - kFirstControlId;
  if (item.CtlType != ODT_STATIC || index < 0 ||
      static_cast<std::size_t>(index) >= controls_.size())
    return false;
  const Control& control = controls_[static_cast<std::size_t>(index)];
  if (control.kind != Kind::Picture) return false;

  // Transparent pixels show the window's background.
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const PreparedPicture picture = toolkit_.pictures().find(control.picture, dpi_);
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

Status ScreenWindow::addButton(const ButtonSpec& layout) {
  Control control{
      Kind::Button,  nullptr,         layout.left, layout.top, layout.width,
      layout.height, layout.tabIndex, false,       Picture{},  std::u16string(layout.caption)};
  Status status = addControl(std::move(control), L"Button", BS_PUSHBUTTON | WS_TABSTOP);
  if (status.ok) status = KeepHoverTrackingCheap(controls_.back().window);
  return status;
}

Status ScreenWindow::addLabel(const LabelSpec& layout) {
  Control control{
      Kind::Label,   nullptr,         layout.left,     layout.top, layout.width,
      layout.height, layout.tabIndex, layout.autoSize, Picture{},  std::u16string(layout.text)};
  return addControl(std::move(control), L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
}

Status ScreenWindow::addPicture(const PictureSpec& layout) {
  const Status status = toolkit_.pictures().check(layout.picture);
  if (!status.ok) return status;
  Control control{Kind::Picture, nullptr, layout.left, layout.top,     layout.width,
                  layout.height, 0,       false,       layout.picture, {}};
  return addControl(std::move(control), L"Static", SS_OWNERDRAW);
}

Status ScreenWindow::addControl(Control control, const wchar_t* className, DWORD style) {
  const std::size_t index = controls_.size();
  const int id = kFirstControlId + static_cast<int>(index);
  control.window = CreateWindowExW(
      0, className, Wide(control.text), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_.get(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), toolkit_.instance(), nullptr);
  if (!control.window) return LastErrorStatus();
  controls_.push_back(std::move(control));
  Status status = placeInTabOrder(index);
  if (!status.ok) return status;
  const HFONT font =
      controls_[index].kind == Kind::Picture ? nullptr : toolkit_.fontFor(dpi_, status);
  if (!status.ok) return status;
  return layoutControl(controls_[index], font, dpi_);
}

// Tab order is z-order among the children: each control goes after the one with the next
// lower tab index (the earlier control first on a tie); pictures take no part and go last.
Status ScreenWindow::placeInTabOrder(std::size_t index) {
  const Control& placed = controls_[index];
  HWND after = HWND_BOTTOM;
  if (placed.kind != Kind::Picture) {
    after = HWND_TOP;
    const Control* best = nullptr;
    for (std::size_t other = 0; other < controls_.size(); ++other) {
      const Control& candidate = controls_[other];
      if (other == index || candidate.kind == Kind::Picture) continue;
      const bool before = candidate.tabIndex < placed.tabIndex ||
                          (candidate.tabIndex == placed.tabIndex && other < index);
      if (before && (!best || candidate.tabIndex >= best->tabIndex)) best = &candidate;
    }
    if (best) after = best->window;
  }
  if (!SetWindowPos(placed.window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE))
    return LastErrorStatus();
  return Status::Ok();
}

Status ScreenWindow::layout(UINT dpi) {
  dpi_ = dpi;
  const HWND window = window_.get();
  if (!layout_.maximized) {
    RECT frame{0, 0, TwipsToPixels(layout_.clientWidth, dpi),
               TwipsToPixels(layout_.clientHeight, dpi)};
    if (!ClientToWindowRect(frame, style(), exStyle(), dpi)) return LastErrorStatus();
    // The top-left corner stays where it is.
    if (!SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
      return LastErrorStatus();
  }
  if (layout_.programIcon) {
    HICON bigIcon = nullptr, smallIcon = nullptr;
    const Status status = toolkit_.iconsFor(dpi, bigIcon, smallIcon);
    if (!status.ok) return status;
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  }
  if (controls_.empty()) return Status::Ok();
  Status status = Status::Ok();
  const HFONT font = toolkit_.fontFor(dpi, status);
  if (!status.ok) return status;
  for (Control& control : controls_) {
    status = layoutControl(control, control.kind == Kind::Picture ? nullptr : font, dpi);
    if (!status.ok) return status;
  }
  return Status::Ok();
}

Status ScreenWindow::layoutControl(Control& control, HFONT font, UINT dpi) {
  int width = TwipsToPixels(control.width, dpi);
  int height = TwipsToPixels(control.height, dpi);
  if (font) SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (control.kind == Kind::Label && control.autoSize) {
    // The size of the text in the label's font.
    const WindowDc dc(control.window);
    if (!dc.get()) return LastErrorStatus();
    const Selection selection(dc.get(), font);
    RECT text{};
    if (!DrawTextW(dc.get(), Wide(control.text), -1, &text,
                   DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE | DT_LEFT))
      return LastErrorStatus();
    width = text.right - text.left;
    height = text.bottom - text.top;
  }
  if (!SetWindowPos(control.window, nullptr, TwipsToPixels(control.left, dpi),
                    TwipsToPixels(control.top, dpi), width, height, SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  InvalidateRect(control.window, nullptr, TRUE);
  return Status::Ok();
}

Status ScreenWindow::preparePictures(UINT dpi) {
  for (const Control& control : controls_) {
    if (control.kind != Kind::Picture) continue;
    PreparedPicture picture;
    const Status status = toolkit_.pictures().prepare(control.picture, dpi, picture);
    if (!status.ok) return status;
    InvalidateRect(control.window, nullptr, FALSE);
  }
  return Status::Ok();
}

Status ScreenWindow::coverMonitor(HWND reference) {
  const HMONITOR monitor = reference ? MonitorFromWindow(reference, MONITOR_DEFAULTTOPRIMARY)
                                     : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return LastErrorStatus();
  const RECT& whole = info.rcMonitor;
  if (!SetWindowPos(window_.get(), HWND_TOPMOST, whole.left, whole.top, whole.right - whole.left,
                    whole.bottom - whole.top, SWP_SHOWWINDOW))
    return LastErrorStatus();
  return Status::Ok();
}

Status ScreenWindow::show(Placement placement) {
  const HWND window = window_.get();
  if (!IsWindow(window)) return Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
  // Pictures are decoded when first needed, after the opening boxes.
  const Status pictures = preparePictures(dpi_);
  if (!pictures.ok) toolkit_.fatal(Operation::BuildControl, pictures);

  if (layout_.maximized) {
    // The whole monitor of the screen it follows, taskbar included.
    const Status status = coverMonitor(toolkit_.visibleScreen(window));
    if (!status.ok) return status;
  } else {
    if (placement == Placement::Centred) {
      MONITORINFO info{};
      info.cbSize = sizeof info;
      if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
        return LastErrorStatus();
      RECT frame{};
      if (!GetWindowRect(window, &frame)) return LastErrorStatus();
      const RECT& work = info.rcWork;
      const int width = frame.right - frame.left;
      const int height = frame.bottom - frame.top;
      int left = work.left + (work.right - work.left - width) / 2;
      int top = work.top + (work.bottom - work.top - height) / 2;
      if (left < work.left) left = work.left;
      if (top < work.top) top = work.top;
      if (!SetWindowPos(window, nullptr, left, top, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
        return LastErrorStatus();
    }
    SetLastError(0);
    ShowWindow(window, SW_SHOW);
  }
  if (!IsWindowVisible(window)) return LastErrorStatus();
  shownBefore_ = true;
  shownAt_ = GetTickCount();
  // Windows may refuse the foreground to a process the user is not working in; the window
  // is shown all the same, so that is no failure.
  SetForegroundWindow(window);
  return Status::Ok();
}

Status ScreenWindow::hide() {
  const HWND window = window_.get();
  if (!IsWindow(window)) return Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
  SetLastError(0);
  ShowWindow(window, SW_HIDE);
  if (IsWindowVisible(window)) return LastErrorStatus();
  return Status::Ok();
}

Status ScreenWindow::setTitle(std::u16string_view title) {
  // The screens ask on every tick; only a change reaches the window.
  if (titleKnown_ && title == title_) return Status::Ok();
  title_.assign(title);
  titleKnown_ = SetWindowTextW(window_.get(), Wide(title_)) != FALSE;
  if (!titleKnown_) return LastErrorStatus();
  return Status::Ok();
}

Status ScreenWindow::setLabelText(ControlId label, std::u16string_view text) {
  if (label < 0 || static_cast<std::size_t>(label) >= controls_.size() ||
      controls_[static_cast<std::size_t>(label)].kind != Kind::Label)
    return Status::Failed(ERROR_INVALID_PARAMETER);
  Control& control = controls_[static_cast<std::size_t>(label)];
  if (control.textKnown && text == control.text) return Status::Ok();
  control.text.assign(text);
  control.textKnown = SetWindowTextW(control.window, Wide(control.text)) != FALSE;
  if (!control.textKnown) return LastErrorStatus();
  if (!control.autoSize) return Status::Ok();
  Status status = Status::Ok();
  const HFONT font = toolkit_.fontFor(dpi_, status);
  if (!status.ok) return status;
  return layoutControl(control, font, dpi_);
}

}  // namespace toolkit::win32
