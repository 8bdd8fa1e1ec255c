#include "toolkit/win32/ScreenWindow.h"

#include <array>
#include <span>

#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/PressFilter.h"
#include "toolkit/rules/TabOrder.h"
#include "toolkit/win32/Assets.h"
#include "toolkit/win32/ButtonHover.h"
#include "toolkit/win32/Clock.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/Input.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

ATOM screenClass = 0;  // set once by Register

int Pixels(int twips, UINT dpi) { return TwipsToPixels(twips, static_cast<int>(dpi)); }

toolkit::Rect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// The monitors of the desktop; more than a desktop has room for are left out.
struct Monitors {
  std::array<toolkit::Monitor, 16> list{};
  std::size_t count = 0;
  std::span<const toolkit::Monitor> all() const { return {list.data(), count}; }
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
  auto& monitors = *reinterpret_cast<Monitors*>(found);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitors.count < monitors.list.size() && GetMonitorInfoW(monitor, &info)) {
    monitors.list[monitors.count++] = {FromRect(info.rcMonitor), FromRect(info.rcWork),
                                       (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
  }
  return TRUE;
}

Status ReadMonitors(Monitors& monitors) {
  if (!EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors)) ||
      monitors.count == 0)
    return LastErrorStatus();
  return Status::Ok();
}

BOOL CALLBACK AddScreen(HWND window, LPARAM list) {
  if (ScreenWindow::FromHandle(window))
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

// The label a screen holds: it sets its text through its window.
class ScreenWindow::LabelControl final : public toolkit::Label {
 public:
  LabelControl(ScreenWindow& window, std::size_t index) : window_(window), index_(index) {}
  Status setText(std::u16string_view text) override { return window_.setLabelText(index_, text); }

 private:
  ScreenWindow& window_;
  std::size_t index_;
};

ScreenWindow::ScreenWindow(const Context& context, const WindowLayout& layout, WindowEvents& events)
    : instance_(context.instance),
      clock_(context.clock),
      assets_(context.assets),
      events_(events),
      layout_(layout),
      title_(layout.title) {}

ScreenWindow::~ScreenWindow() = default;

Status ScreenWindow::Register(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ScreenWindow::Proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = kScreenClass;
  screenClass = RegisterClassExW(&windowClass);
  if (!screenClass) return LastErrorStatus();
  return Status::Ok();
}

ScreenWindow* ScreenWindow::FromHandle(HWND window) {
  if (!window || !screenClass || GetClassLongPtrW(window, GCW_ATOM) != screenClass) return nullptr;
  return reinterpret_cast<ScreenWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND ScreenWindow::VisibleScreen(HWND except) {
  const HWND active = GetActiveWindow();
  if (active != except && FromHandle(active) && IsWindowVisible(active)) return active;
  for (const HWND window : All())
    if (window != except && IsWindowVisible(window)) return window;
  return nullptr;
}

std::vector<HWND> ScreenWindow::All() {
  std::vector<HWND> screens;
  EnumThreadWindows(GetCurrentThreadId(), &AddScreen, reinterpret_cast<LPARAM>(&screens));
  return screens;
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
  // Made on the primary monitor, where its first showing centres it.
  const HWND window = CreateWindowExW(exStyle(), kScreenClass, Wide(title_.text()), style(), 0, 0,
                                      0, 0, nullptr, nullptr, instance_, this);
  if (!window) return LastErrorStatus();
  window_.reset(window);
  dpi_ = WindowDpi(window);
  const Status status = sizeFrame(dpi_);
  return status.ok ? relayout(dpi_) : status;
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
  return self->onMessage(message, wParam, lParam);
}

LRESULT ScreenWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // The screen decides; the window is never destroyed by a close request.
      events_.onCloseRequest();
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
        moveFocus(wParam ? KeyAction::FocusPrevious : KeyAction::FocusNext);
      }
      return 0;
    case WM_DPICHANGED:
      onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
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
  return DefWindowProcW(window_.get(), message, wParam, lParam);
}

bool ScreenWindow::pressedBeforeShown(DWORD messageTime) const {
  return PressPrecedesShow(shownBefore_, shownAt_, messageTime);
}

bool ScreenWindow::takeKey(const MSG& message) {
  // Only key-downs: a repeat kept from the dialog manager here is never translated into
  // the character that would follow it.
  if (message.message != WM_KEYDOWN) return false;
  const bool repeated = IsRepeat(message.lParam);
  const KeyAction action =
      ScreenKeyAction(KeyOfVirtualKey(message.wParam), GetKeyState(VK_SHIFT) < 0, repeated);
  switch (action) {
    case KeyAction::FocusNext:
    case KeyAction::FocusPrevious:
      moveFocus(action);
      return true;
    case KeyAction::Press:
      // The dialog manager turns Enter into IDOK, and the button itself takes Space.
      return false;
    case KeyAction::None:
      break;
  }
  return repeated;
}

void ScreenWindow::onCommand(WPARAM wParam, LPARAM lParam) {
  const HWND from = reinterpret_cast<HWND>(lParam);
  if (from) {
    const int index = LOWORD(wParam) - kFirstControlId;
    if (HIWORD(wParam) != BN_CLICKED || index < 0 ||
        static_cast<std::size_t>(index) >= controls_.size())
      return;
    const Control& control = controls_[static_cast<std::size_t>(index)];
    if (control.kind == ControlKind::Button && control.window == from) control.onClick();
    return;
  }
  // Enter reaches a window that is not a dialog as IDOK from the dialog manager: the
  // focused button answers it, as Space would. Esc (IDCANCEL) answers nothing.
  if (LOWORD(wParam) != IDOK) return;
  const HWND focus = GetFocus();
  for (const Control& control : controls_) {
    if (control.kind == ControlKind::Button && control.window == focus && IsWindowEnabled(focus)) {
      control.onClick();
      return;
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
  HWND target = nullptr;
  for (const HWND button : buttons_)
    if (button == focus_) target = button;
  // On the first activation: the first button in tab order.
  if (!target && !buttons_.empty()) target = buttons_.front();
  SetFocus(target ? target : window);
}

void ScreenWindow::moveFocus(KeyAction action) {
  const std::size_t count = buttons_.size();
  if (count == 0) return;
  const HWND focus = GetFocus();
  std::size_t current = count;
  for (std::size_t position = 0; position < count; ++position)
    if (buttons_[position] == focus) current = position;
  // Off every button, the focus comes back to the first.
  SetFocus(buttons_[current == count ? 0 : FocusAfter(action, current, count)]);
}

void ScreenWindow::focusControl(HWND child) {
  for (const HWND button : buttons_)
    if (button == child) SetFocus(child);
}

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
  if (status.ok && shownBefore_) status = preparePictures();
  InvalidateRect(window_.get(), nullptr, TRUE);
  if (!status.ok) events_.onFailure(Operation::Relayout, status);
}

bool ScreenWindow::onDrawItem(const DRAWITEMSTRUCT& item) {
  const int index = static_cast<int>(item.CtlID) - kFirstControlId;
  if (item.CtlType != ODT_STATIC || index < 0 ||
      static_cast<std::size_t>(index) >= controls_.size())
    return false;
  const Control& control = controls_[static_cast<std::size_t>(index)];
  if (control.kind != ControlKind::Picture) return false;

  // Transparent pixels show the window's background.
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const PreparedPicture picture = assets_.pictures().find(control.artwork, dpi_);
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

Status ScreenWindow::addPicture(const PictureLayout& layout) {
  const Status status = assets_.pictures().check(layout.artwork);
  if (!status.ok) return status;
  Control control{ControlKind::Picture, nullptr,        layout.left, layout.top,
                  layout.width,         layout.height,  0,           false,
                  layout.artwork,       ShownText(u""), {}};
  return addControl(std::move(control), L"Static", SS_OWNERDRAW);
}

Status ScreenWindow::addLabel(const LabelLayout& layout, Label*& out) {
  Control control{ControlKind::Label,
                  nullptr,
                  layout.left,
                  layout.top,
                  layout.width,
                  layout.height,
                  layout.tabIndex,
                  layout.autoSize,
                  Artwork{},
                  ShownText(layout.text),
                  {}};
  const Status added = addControl(std::move(control), L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
  if (!added.ok) return added;
  out = labels_.emplace_back(std::make_unique<LabelControl>(*this, controls_.size() - 1)).get();
  return Status::Ok();
}

Status ScreenWindow::addButton(const ButtonLayout& layout, Handler onClick) {
  Control control{
      ControlKind::Button, nullptr,         layout.left, layout.top, layout.width,
      layout.height,       layout.tabIndex, false,       Artwork{},  ShownText(layout.caption),
      std::move(onClick)};
  Status added = addControl(std::move(control), L"Button", BS_PUSHBUTTON | WS_TABSTOP);
  if (added.ok) added = KeepHoverTrackingCheap(controls_.back().window);
  return added;
}

Status ScreenWindow::startTimer(const TimerLayout& layout, Handler onTick) {
  return clock_.add(layout.intervalMs, std::move(onTick));
}

Status ScreenWindow::addControl(Control control, const wchar_t* className, DWORD style) {
  const int id = kFirstControlId + static_cast<int>(controls_.size());
  control.window = CreateWindowExW(
      0, className, Wide(control.text.text()), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
      window_.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  if (!control.window) return LastErrorStatus();
  controls_.push_back(std::move(control));
  Control& added = controls_.back();
  // Pictures take no part in the tab order: they go below every other control.
  if (added.kind == ControlKind::Picture) {
    if (!SetWindowPos(added.window, HWND_BOTTOM, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE))
      return LastErrorStatus();
  } else {
    const Status status = applyTabOrder();
    if (!status.ok) return status;
  }
  HFONT font = nullptr;
  if (added.kind != ControlKind::Picture) {
    const Status status = assets_.font(dpi_, font);
    if (!status.ok) return status;
  }
  return layoutControl(added, font);
}

// The dialog manager's Tab follows the children's z-order: put the labels and buttons in
// that order by their tab indices. The focus keys take the buttons in the same order.
Status ScreenWindow::applyTabOrder() {
  std::vector<const Control*> ordered;
  std::vector<int> tabIndices;
  for (const Control& control : controls_) {
    if (control.kind == ControlKind::Picture) continue;
    ordered.push_back(&control);
    tabIndices.push_back(control.tabIndex);
  }
  HWND after = HWND_TOP;
  buttons_.clear();
  for (const std::size_t position : TabOrder(tabIndices)) {
    const HWND child = ordered[position]->window;
    if (TakesFocus(ordered[position]->kind)) buttons_.push_back(child);
    if (!SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE))
      return LastErrorStatus();
    after = child;
  }
  return Status::Ok();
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

// The icon and every control at `dpi`.
Status ScreenWindow::relayout(UINT dpi) {
  dpi_ = dpi;
  const HWND window = window_.get();
  if (layout_.programIcon) {
    HICON bigIcon = nullptr, smallIcon = nullptr;
    const Status status = assets_.icons(dpi, bigIcon, smallIcon);
    if (!status.ok) return status;
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  }
  if (controls_.empty()) return Status::Ok();
  HFONT font = nullptr;
  const Status status = assets_.font(dpi, font);
  if (!status.ok) return status;
  for (Control& control : controls_) {
    const Status laid =
        layoutControl(control, control.kind == ControlKind::Picture ? nullptr : font);
    if (!laid.ok) return laid;
  }
  return Status::Ok();
}

Status ScreenWindow::layoutControl(Control& control, HFONT font) {
  int width = Pixels(control.width, dpi_);
  int height = Pixels(control.height, dpi_);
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
  if (!SetWindowPos(control.window, nullptr, Pixels(control.left, dpi_), Pixels(control.top, dpi_),
                    width, height, SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  InvalidateRect(control.window, nullptr, TRUE);
  return Status::Ok();
}

// The pictures at the window's DPI, decoded when first needed: after the opening boxes.
Status ScreenWindow::preparePictures() {
  for (const Control& control : controls_) {
    if (control.kind != ControlKind::Picture) continue;
    PreparedPicture picture;
    const Status status = assets_.pictures().prepare(control.artwork, dpi_, picture);
    if (!status.ok) return status;
    InvalidateRect(control.window, nullptr, FALSE);
  }
  return Status::Ok();
}

Status ScreenWindow::setLabelText(std::size_t index, std::u16string_view text) {
  Control& control = controls_[index];
  // Only a change reaches the window, and only a change gives an auto-size label a new size.
  return control.text.set(text, [&](const std::u16string& shown) {
    if (!SetWindowTextW(control.window, Wide(shown))) return LastErrorStatus();
    if (!control.autoSize) return Status::Ok();
    HFONT font = nullptr;
    const Status status = assets_.font(dpi_, font);
    return status.ok ? layoutControl(control, font) : status;
  });
}

// `flags` say whether the window is shown as well (SWP_SHOWWINDOW) or stays as it is.
Status ScreenWindow::coverMonitor(HWND reference, UINT flags) {
  Monitors monitors;
  const Status status = ReadMonitors(monitors);
  if (!status.ok) return status;
  RECT frame{};
  const bool haveReference = reference && GetWindowRect(reference, &frame);
  const toolkit::Rect referenceRect = FromRect(frame);
  const toolkit::Monitor* monitor =
      MonitorToCover(monitors.all(), haveReference ? &referenceRect : nullptr);
  const toolkit::Rect& whole = monitor->area;
  if (!SetWindowPos(window_.get(), HWND_TOPMOST, whole.left, whole.top, whole.width(),
                    whole.height(), flags))
    return LastErrorStatus();
  return Status::Ok();
}

// Centred, or where it was left and still on a monitor's work area.
Status ScreenWindow::place(Placement placement) {
  Monitors monitors;
  const Status status = ReadMonitors(monitors);
  if (!status.ok) return status;
  RECT frame{};
  if (!GetWindowRect(window_.get(), &frame)) return LastErrorStatus();
  const Point at = PlaceWindow(placement, FromRect(frame), monitors.all());
  if (at == Point{frame.left, frame.top}) return Status::Ok();
  if (!SetWindowPos(window_.get(), nullptr, at.x, at.y, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
    return LastErrorStatus();
  return Status::Ok();
}

Status ScreenWindow::show(Placement placement) {
  clock_.noteActivity(Activity::ScreenShown);
  const HWND window = window_.get();
  Status status = preparePictures();
  if (!status.ok) return status;
  if (layout_.maximized) {
    // The whole monitor of the screen it follows, taskbar included.
    status = coverMonitor(VisibleScreen(window), SWP_SHOWWINDOW);
  } else {
    status = place(placement);
    SetLastError(0);
    if (status.ok) ShowWindow(window, SW_SHOW);
  }
  if (!status.ok) return status;
  if (!IsWindowVisible(window)) return LastErrorStatus();
  shownBefore_ = true;
  shownAt_ = GetTickCount();
  // Windows may refuse the foreground to a process the user is not working in; the window
  // is shown all the same, so that is no failure.
  SetForegroundWindow(window);
  return Status::Ok();
}

Status ScreenWindow::hide() {
  clock_.noteActivity(Activity::ScreenHidden);
  const HWND window = window_.get();
  SetLastError(0);
  ShowWindow(window, SW_HIDE);
  if (IsWindowVisible(window)) return LastErrorStatus();
  return Status::Ok();
}

Status ScreenWindow::setTitle(std::u16string_view title) {
  return title_.set(title, [this](const std::u16string& shown) {
    return SetWindowTextW(window_.get(), Wide(shown)) ? Status::Ok() : LastErrorStatus();
  });
}

}  // namespace toolkit::win32
