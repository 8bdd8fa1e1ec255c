#include "toolkit/win32/Win32Toolkit.h"

#include <commctrl.h>

#include <string>

#include "resources/ResourceIds.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

constexpr wchar_t kClockClass[] = L"PonyaraClock";
constexpr UINT_PTR kClockTimer = 1;
// The pace of the 1 ms timers: what Windows makes of any shorter interval while the user
// is acting or the program is changing screens, and a slower one once nothing has
// happened for a while. Only a click, a key or a screen change can change what a tick
// sets, and each of them brings the quick pace back, so a title or label still follows
// within a few milliseconds; an idle show costs a few wake-ups a second instead of a hundred.
constexpr UINT kBusyIntervalMs = USER_TIMER_MINIMUM;
constexpr UINT kIdleIntervalMs = 250;
constexpr ULONGLONG kBusyForMs = 1000;  // after the last click, key, box or screen change
constexpr char16_t kProgramTitle[] = u"ぽにゃらんど？！";

// The system's text for an error code, without its line break.
std::u16string SystemErrorText(std::uint32_t code) {
  // An HRESULT that wraps a Win32 error reads as that error.
  if ((code & 0xFFFF0000u) == 0x80070000u) code &= 0xFFFFu;
  wchar_t buffer[512];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
  while (length > 0 &&
         (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' || buffer[length - 1] == L' '))
    --length;
  std::u16string text(reinterpret_cast<const char16_t*>(buffer), length);
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string number = u"0x00000000";
  for (int digit = 0; digit < 8; ++digit)
    number[9 - static_cast<std::size_t>(digit)] = kHex[(code >> (4 * digit)) & 0xFu];
  if (text.empty()) return u"エラー " + number;
  return text + u"（" + number + u"）";
}

// A press or a key: what can lead to a handler that changes what the ticks set.
bool IsUserAction(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return true;
    default:
      return false;
  }
}

}  // namespace

Win32Toolkit::Win32Toolkit(HINSTANCE instance) : instance_(instance), pictures_(instance) {}

Win32Toolkit::~Win32Toolkit() { stopEverything(); }

void Win32Toolkit::start() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  if (!InitCommonControlsEx(&controls)) fatal(Operation::StartUp, Status::Failed(LastError()));

  Status status = ScreenWindow::Register(instance_);
  if (status.ok) {
    WNDCLASSEXW clock{};
    clock.cbSize = sizeof clock;
    clock.lpfnWndProc = &Win32Toolkit::ClockProc;
    clock.hInstance = instance_;
    clock.lpszClassName = kClockClass;
    if (!RegisterClassExW(&clock)) status = Status::Failed(LastError());
  }
  if (!status.ok) fatal(Operation::StartUp, status);
}

ScreenWindow* Win32Toolkit::find(WindowId window) const {
  if (window < 0 || static_cast<std::size_t>(window) >= windows_.size()) return nullptr;
  return windows_[static_cast<std::size_t>(window)].get();
}

ScreenWindow* Win32Toolkit::screenOf(HWND window) const {
  if (!window) return nullptr;
  for (const auto& screen : windows_)
    if (screen->handle() == window) return screen.get();
  return nullptr;
}

HWND Win32Toolkit::visibleScreen(HWND except) const {
  const HWND active = GetActiveWindow();
  if (active != except && screenOf(active) && IsWindowVisible(active)) return active;
  for (const auto& screen : windows_) {
    const HWND window = screen->handle();
    if (window && window != except && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

Status Win32Toolkit::createWindow(const WindowSpec& layout, WindowEvents& events, WindowId& out) {
  windows_.push_back(std::make_unique<ScreenWindow>(*this, layout, events));
  const Status status = windows_.back()->create();
  if (!status.ok) {
    windows_.pop_back();
    return status;
  }
  out = static_cast<WindowId>(windows_.size() - 1);
  return Status::Ok();
}

Status Win32Toolkit::addButton(WindowId window, const ButtonSpec& layout) {
  ScreenWindow* screen = find(window);
  return screen ? screen->addButton(layout) : Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
}

Status Win32Toolkit::addLabel(WindowId window, const LabelSpec& layout) {
  ScreenWindow* screen = find(window);
  return screen ? screen->addLabel(layout) : Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
}

Status Win32Toolkit::addPicture(WindowId window, const PictureSpec& layout) {
  ScreenWindow* screen = find(window);
  return screen ? screen->addPicture(layout) : Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
}

Status Win32Toolkit::startTimer(WindowId window, int intervalMs) {
  if (!find(window)) return Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
  if (intervalMs <= 0) return Status::Failed(ERROR_INVALID_PARAMETER);
  if (!clock_) {
    // One platform timer serves every window: one wake-up per tick, however many screens.
    clock_.reset(CreateWindowExW(0, kClockClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 instance_, this));
    if (!clock_) return Status::Failed(LastError());
    clockIntervalMs_ = kBusyIntervalMs;
    lastActivity_ = GetTickCount64();
    if (!SetTimer(clock_.get(), kClockTimer, clockIntervalMs_, nullptr)) {
      const std::uint32_t error = LastError();
      clock_.reset();
      return Status::Failed(error);
    }
  }
  const ULONGLONG interval = static_cast<ULONGLONG>(intervalMs);
  const ULONGLONG due = GetTickCount64() + interval;
  for (Timer& timer : timers_) {
    if (timer.window == window) {
      timer = {window, interval, due};
      return Status::Ok();
    }
  }
  timers_.push_back({window, interval, due});
  return Status::Ok();
}

LRESULT CALLBACK Win32Toolkit::ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (message == WM_TIMER && wParam == kClockTimer) {
    auto* self = reinterpret_cast<Win32Toolkit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self) self->onClockTick();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Every window whose interval has passed ticks once. A tick handler may open a message box,
// whose loop runs this again: each timer's next tick is set before its handler runs.
void Win32Toolkit::onClockTick() {
  const ULONGLONG now = GetTickCount64();
  for (std::size_t index = 0; index < timers_.size() && !stopped_; ++index) {
    Timer& timer = timers_[index];
    if (now < timer.due) continue;
    timer.due += timer.intervalMs;
    if (timer.due <= now) timer.due = now + timer.intervalMs;
    if (ScreenWindow* screen = find(timer.window)) screen->tick();
  }
  if (!stopped_ && clockIntervalMs_ == kBusyIntervalMs &&
      GetTickCount64() - lastActivity_ >= kBusyForMs && !hasSlowTimer())
    setClockInterval(kIdleIntervalMs);
}

// A timer slower than the idle pace (the black screen's) keeps the quick pace, so that it
// falls due on time.
bool Win32Toolkit::hasSlowTimer() const {
  for (const Timer& timer : timers_)
    if (timer.intervalMs > kIdleIntervalMs) return true;
  return false;
}

void Win32Toolkit::setClockInterval(UINT intervalMs) {
  // Resetting the timer keeps the old pace if it fails: the show only ticks more often.
  if (clock_ && SetTimer(clock_.get(), kClockTimer, intervalMs, nullptr))
    clockIntervalMs_ = intervalMs;
}

void Win32Toolkit::noteActivity() {
  lastActivity_ = GetTickCount64();
  if (clockIntervalMs_ != kBusyIntervalMs) setClockInterval(kBusyIntervalMs);
}

Status Win32Toolkit::show(WindowId window, Placement placement) {
  noteActivity();
  ScreenWindow* screen = find(window);
  return screen ? screen->show(placement) : Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
}

Status Win32Toolkit::hide(WindowId window) {
  noteActivity();
  ScreenWindow* screen = find(window);
  return screen ? screen->hide() : Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
}

Status Win32Toolkit::setTitle(WindowId window, std::u16string_view title) {
  ScreenWindow* screen = find(window);
  return screen ? screen->setTitle(title) : Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
}

Status Win32Toolkit::setLabelText(WindowId window, ControlId label, std::u16string_view text) {
  ScreenWindow* screen = find(window);
  return screen ? screen->setLabelText(label, text) : Status::Failed(ERROR_INVALID_WINDOW_HANDLE);
}

int Win32Toolkit::messageBox(std::u16string_view text, std::u16string_view title, BoxStyle style) {
  const std::u16string boxText(text);
  const std::u16string boxTitle(title);
  noteActivity();
  // A visible screen owns the box and takes no input until it is dismissed.
  const int pressed =
      MessageBoxW(visibleScreen(), Wide(boxText), Wide(boxTitle), static_cast<UINT>(style));
  noteActivity();
  return pressed;
}

void Win32Toolkit::run() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) return;
    if (IsUserAction(message.message)) noteActivity();
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (const ScreenWindow* screen = screenOf(root)) {
      // A press made before the screen was shown was meant for what was there then (the
      // second click of a quick double click on the screen before): it reaches no button
      // of this one. Windows itself sends a press to the window under the pointer when it
      // is made; Wine decides only when it is read.
      if ((message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK) &&
          screen->shownAfter(message.time))
        continue;
      // The dialog manager gives the screens Tab, Space and Enter on their buttons.
      if (IsDialogMessageW(root, &message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Toolkit::stopEverything() {
  stopped_ = true;
  if (clock_) KillTimer(clock_.get(), kClockTimer);
  for (const auto& screen : windows_) screen->destroy();
  clock_.reset();
}

void Win32Toolkit::end() {
  stopEverything();
  ExitProcess(0);
}

void Win32Toolkit::fatal(Operation operation, Status status) {
  stopEverything();
  const std::u16string text = std::u16string(OperationName(operation)) + u"に失敗しました。\r\n" +
                              SystemErrorText(status.systemError);
  const std::u16string title(kProgramTitle);
  MessageBoxW(nullptr, Wide(text), Wide(title), MB_OK | MB_ICONERROR);
  ExitProcess(1);
}

HFONT Win32Toolkit::fontFor(UINT dpi, Status& status) {
  status = Status::Ok();
  for (const Font& font : fonts_)
    if (font.dpi == dpi) return font.font.get();
  LOGFONTW description{};
  if (!MessageFont(dpi, description)) {
    status = Status::Failed(LastError());
    return nullptr;
  }
  UniqueFont font(CreateFontIndirectW(&description));
  if (!font) {
    status = Status::Failed(LastError());
    return nullptr;
  }
  const HFONT handle = font.get();
  fonts_.push_back({dpi, std::move(font)});
  return handle;
}

Status Win32Toolkit::iconsFor(UINT dpi, HICON& bigIcon, HICON& smallIcon) {
  for (const Icons& icons : icons_) {
    if (icons.dpi == dpi) {
      bigIcon = icons.bigIcon.get();
      smallIcon = icons.smallIcon.get();
      return Status::Ok();
    }
  }
  const auto load = [this](int width, int height) {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(PONYARA_ICON), IMAGE_ICON,
                                         width, height, LR_DEFAULTCOLOR));
  };
  UniqueIcon large(load(SystemMetric(SM_CXICON, dpi), SystemMetric(SM_CYICON, dpi)));
  if (!large) return Status::Failed(LastError());
  UniqueIcon little(load(SystemMetric(SM_CXSMICON, dpi), SystemMetric(SM_CYSMICON, dpi)));
  if (!little) return Status::Failed(LastError());
  bigIcon = large.get();
  smallIcon = little.get();
  icons_.push_back({dpi, std::move(large), std::move(little)});
  return Status::Ok();
}

}  // namespace toolkit::win32
