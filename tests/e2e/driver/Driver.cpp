/*
 * Drives another Windows program from outside and reads back what it shows. Program::Start ties
 * the process to a job object, and the window queries list that process's windows afresh on each
 * call, so callers see the state of the moment. Control text is read by messages with a time
 * limit, input is injected as mouse and keyboard events, and changes are awaited by polling in
 * WaitFor. Pixels from DrawnPixels feed both the desktop capture and the icon rendering in one
 * layout, which lets IconOf compare a screenshot with icons drawn here.
 */
#include "Driver.h"

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace driver {

namespace {

constexpr UINT kMessageTimeoutMs = 3000;

// Asks for the length, then for the text, each with its own time limit. WM_GETTEXT is used because
// GetWindowTextW cannot fetch a control's text from another process. A timeout or failure gives an
// empty string, the same as an empty control.
std::wstring WindowTextByMessage(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                           &length))
    return {};
  // WM_GETTEXT counts the terminating null in its buffer size, so a text of 5 characters needs 6.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied))
    return {};
  // The text can change between the two messages. If it shrank from 8 characters to 5, the unused
  // tail goes; if it grew, it stays cut at the first length.
  text.resize(std::min<std::size_t>(copied, length));
  return text;
}

// One SendInput call for the whole list keeps other input from slipping in between its events.
void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Absolute mouse input runs from 0 to 65535 over the whole virtual desktop, so the pixel is
// scaled, rounding to nearest. With left 0 and width 1920, x = 960 gives 32785 and the last pixel,
// 1919, gives 65535. Subtracting left and top handles monitors placed left of or above the primary
// one, whose coordinates are negative.
INPUT MouseInput(DWORD flags, POINT at) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // At least 2, because the scaling divides by width - 1 and height - 1.
  const int width = std::max(2, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  const int height = std::max(2, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  input.mi.dx = static_cast<LONG>(((at.x - left) * 65535LL + (width - 1) / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>(((at.y - top) * 65535LL + (height - 1) / 2) / (height - 1));
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  return input;
}

INPUT KeyInput(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  // The scan code travels with the key message, so a program that looks at it sees the one
  // belonging to this key.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Icons rendered into a bitmap of the given size over a plain background, as 0x00RRGGBB.
std::vector<std::uint32_t> RenderIcon(HICON icon, int width, int height, POINT at, int size,
                                      COLORREF background) {
  return DrawnPixels(width, height, [&](HDC memory, HDC) {
    // The icon's transparent parts show this background, so it has to match the one in the picture
    // it is compared with.
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawIconEx(memory, at.x, at.y, icon, size, size, 0, nullptr, DI_NORMAL);
  });
}

// The largest difference among the three colour channels, not their sum: 0x10FF00 against 0x20F000
// differs by 16, 15 and 0, which gives 16.
int ChannelDistance(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d =
        std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    worst = std::max(worst, d);
  }
  return worst;
}

// Share of pixels that match within a small colour distance.
double Likeness(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  // Pictures of different sizes cannot be compared pixel by pixel, and an empty one would divide
  // by zero below.
  if (a.empty() || a.size() != b.size()) return 0.0;
  std::size_t same = 0;
  for (std::size_t i = 0; i < a.size(); ++i) same += ChannelDistance(a[i], b[i]) <= 24;
  return static_cast<double>(same) / static_cast<double>(a.size());
}

// Wine keeps a GDI handle table for each process where the PEB's GdiSharedHandleTable
// points, with entries laid out as below; a used entry has a type. GetGuiResources gives 0
// there, so the used entries are the count.
DWORD GdiObjectsInWineTable(HANDLE process) {
  struct Entry {
    std::uint64_t object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    std::uint64_t userPointer;
  };
  // Raw bytes of the other process are copied straight into these entries, so padding or a changed
  // field would shift every entry after the first.
  static_assert(sizeof(Entry) == 24);
  constexpr std::size_t kEntries = 0x10000;
  // The offset follows this build's pointer size, so it fits only a process of the same bitness.
  constexpr std::size_t kTableInPeb = sizeof(void*) == 8 ? 0xF8 : 0x94;
  using Query = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0)
    return 0;
  void* table = nullptr;
  // The first read fetches the table's address, which is valid only inside the other process; the
  // table itself therefore needs a second read. Any failure on the way gives 0.
  if (!ReadProcessMemory(process,
                         static_cast<char*>(static_cast<void*>(basic.PebBaseAddress)) + kTableInPeb,
                         &table, sizeof table, nullptr) ||
      !table)
    return 0;
  std::vector<Entry> entries(kEntries);
  if (!ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(Entry), nullptr))
    return 0;
  return static_cast<DWORD>(
      std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.type != 0; }));
}

}  // namespace

// Lets the caller draw into an off-screen 32-bit bitmap and returns its pixels row by row from the
// top, so pixel (x, y) is at y * width + x. The result is empty if a device context or the bitmap
// cannot be made.
std::vector<std::uint32_t> DrawnPixels(int width, int height,
                                       const std::function<void(HDC memory, HDC screen)>& draw) {
  std::vector<std::uint32_t> out;
  HDC screen = GetDC(nullptr);
  if (!screen) return out;
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height asks for a top-down bitmap; a positive one would put the bottom row first.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (memory && bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    draw(memory, screen);
    // GDI may still hold drawing calls in a batch, and the bits are read directly below.
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    out.assign(p, p + static_cast<std::size_t>(width) * height);
    // The top byte is no part of the colour, and a stray value there would break the equality
    // tests on pixels.
    for (auto& v : out) v &= 0xFFFFFF;
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memory, previous);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return out;
}

// Prefers the call that gives the font for a DPI directly. Where it is not available, the system
// font's height is scaled instead: -12 at a system DPI of 96 becomes -18 for 144.
LOGFONTW MessageFontAt(UINT dpi) {
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  const auto forDpi = reinterpret_cast<ForDpi>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi))
    return metrics.lfMessageFont;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
  return font;
}

Handle& Handle::operator=(Handle&& other) noexcept {
  // On a self-move, reset would close the very handle that is to be kept.
  if (this != &other) {
    reset();
    h_ = other.h_;
    // Ownership moves over, so just one of the two objects closes the handle.
    other.h_ = nullptr;
  }
  return *this;
}

void Handle::reset() {
  if (h_) CloseHandle(h_);
  h_ = nullptr;
}

// Tests before the first sleep, so even a zero timeout checks the condition, and once more after
// the deadline, in case it came true during the last pause. The condition runs many times and must
// bear repeating; callers also use it to store what it found last.
bool WaitFor(const std::function<bool()>& condition, Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    Sleep(3);
  }
}

// Takes the best DPI awareness the system accepts. Without it, Windows reports scaled coordinates
// to this process: at 150 % a window at x = 300 would seem to be at 200, and clicks and captures
// would miss. It has to run before this process creates windows.
void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  auto setContext = reinterpret_cast<SetContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
  if (setContext && setContext(reinterpret_cast<HANDLE>(-4))) return;  // per monitor v2
  if (setContext && setContext(reinterpret_cast<HANDLE>(-3))) return;  // per monitor
  SetProcessDPIAware();
}

std::wstring ErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  // The system allocates the buffer, hence the address of the pointer and the LocalFree below.
  // Inserts are ignored because no arguments are given for placeholders such as %1.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : L"error " + std::to_wstring(code);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  return text;
}

std::string Utf8(const std::wstring& text) {
  // WideCharToMultiByte treats a length of zero as an error, so empty text is answered here.
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<std::size_t>(std::max(length, 0)));
}

std::wstring TextOf(HWND window) {
  if (!window) return {};
  // GetParent returns the owner for an owned popup, so a message box can have a "parent" without
  // being a child; the style tells the two apart.
  if (!GetParent(window) || (Style(window) & WS_CHILD) == 0) {
    // A top-level window's title is read without a message, so a busy program cannot
    // hold the reader up.
    wchar_t title[512] = {};
    const int length = GetWindowTextW(window, title, 512);
    return std::wstring(title, static_cast<std::size_t>(std::max(length, 0)));
  }
  return WindowTextByMessage(window);
}

HWND Child(HWND parent, int id) { return parent ? GetDlgItem(parent, id) : nullptr; }

std::wstring ChildText(HWND parent, int id) {
  HWND child = Child(parent, id);
  return child ? WindowTextByMessage(child) : std::wstring{};
}

// A destroyed window counts as not shown, which the waits for a box to close rely on. A covered
// window still counts as shown.
bool IsShown(HWND window) { return window && IsWindow(window) && IsWindowVisible(window); }

bool IsEnabled(HWND window) { return window && IsWindowEnabled(window); }

Rect WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

// A client rectangle starts at 0,0, so its right and bottom are its size. With the origin at (108,
// 131) and a client area of 300 by 200, the result ends at (408, 331).
Rect ClientRectOnScreen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return {origin.x, origin.y, origin.x + r.right, origin.y + r.bottom};
}

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

HWND Owner(HWND window) { return GetWindow(window, GW_OWNER); }

LONG_PTR ExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

LONG_PTR Style(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

// GetFocus sees only the calling thread's queue, so the focus is asked of the thread that owns the
// window. The answer may lie in another window of that thread.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (!thread || !GetGUIThreadInfo(thread, &info)) return nullptr;
  return info.hwndFocus;
}

// The order matters: the tool window style rules an entry out even when WS_EX_APPWINDOW is set,
// and that style in turn gives an owned window an entry.
bool HasTaskbarEntry(HWND window) {
  const LONG_PTR ex = ExStyle(window);
  if (ex & WS_EX_TOOLWINDOW) return false;
  if (ex & WS_EX_APPWINDOW) return true;
  return Owner(window) == nullptr;
}

UINT SystemDpi() {
  using GetSystem = UINT(WINAPI*)();
  auto get = reinterpret_cast<GetSystem>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
  if (get) return get();
  HDC screen = GetDC(nullptr);
  const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
  ReleaseDC(nullptr, screen);
  return dpi;
}

UINT DpiOf(HWND window) {
  using GetForWindow = UINT(WINAPI*)(HWND);
  auto get = reinterpret_cast<GetForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const UINT dpi = get ? get(window) : 0;
  // Zero means that the call is absent or the window is not valid; the system DPI stands in for
  // both.
  return dpi ? dpi : SystemDpi();
}

// Tells the icon by its picture on the screen, so the box must not be covered. None means that
// there is no visible icon control or that it holds no icon; Other means that nothing was drawn or
// that neither known icon fits clearly.
BoxIcon IconOf(HWND box) {
  HWND iconStatic = Child(box, kBoxIcon);
  if (!iconStatic) return BoxIcon::None;
  DWORD_PTR icon = 0;
  if (!SendMessageTimeoutW(iconStatic, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                           &icon) ||
      icon == 0 || !IsWindowVisible(iconStatic))
    return BoxIcon::None;
  // The icon handle belongs to the other process; compare what it shows with the
  // system's own icons drawn here at the same size.
  const Rect area = ClientRectOnScreen(iconStatic);
  const int width = area.width(), height = area.height();
  if (width <= 0 || height <= 0) return BoxIcon::Other;
  // The icon static may not have painted yet when the box first shows.
  std::vector<std::uint32_t> shown;
  COLORREF corner = 0;
  bool blank = true;
  WaitFor(
      [&] {
        UpdateWindow(box);
        const Capture shot = Capture::Desktop();
        // The corner pixel is taken as the background. If every pixel equals it, nothing has been
        // painted yet and the next poll takes a new capture.
        corner = shot.pixel(area.left, area.top);
        shown.clear();
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) {
            const COLORREF c = shot.pixel(area.left + x, area.top + y);
            // A COLORREF keeps red in the low byte, while the rendered icons keep it in the high
            // one. Red 0xC0, green 0x20 and blue 0x10 become 0xC02010.
            shown.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
          }
        const std::uint32_t background =
            (GetRValue(corner) << 16) | (GetGValue(corner) << 8) | GetBValue(corner);
        blank = std::all_of(shown.begin(), shown.end(),
                            [&](std::uint32_t p) { return p == background; });
        return !blank;
      },
      1s);
  // It holds an icon but shows none.
  if (blank) return BoxIcon::Other;
  // The box may draw the icon at the system size, at the static's size, scaled for the
  // display, at the corner or centred: take the best fit of each icon.
  const int sizes[] = {std::min(width, height), GetSystemMetrics(SM_CXICON), 32, 48};
  // Renders the icon at each of four sizes, in the corner and centred, and keeps the best of the
  // eight scores. A 32-pixel icon in a 40-pixel square control is tried at (0, 0) and (4, 4).
  const auto likeness = [&](LPCWSTR which) {
    HICON mine = LoadIconW(nullptr, which);
    double best = 0.0;
    for (int size : sizes)
      for (POINT at : {POINT{0, 0}, POINT{(width - size) / 2, (height - size) / 2}})
        best = std::max(best, Likeness(shown, RenderIcon(mine, width, height, at, size, corner)));
    return best;
  };
  // Both icons share the plain background, so even the wrong one matches many pixels. A score must
  // therefore reach 0.8 and also lead by more than 0.05: 0.90 against 0.70 is decided, 0.90
  // against 0.87 is Other.
  const double stop = likeness(IDI_HAND);
  const double information = likeness(IDI_ASTERISK);
  if (stop >= 0.8 && stop > information + 0.05) return BoxIcon::Stop;
  if (information >= 0.8 && information > stop + 0.05) return BoxIcon::Information;
  return BoxIcon::Other;
}

const char* Name(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::None:
      return "none";
    case BoxIcon::Stop:
      return "stop";
    case BoxIcon::Information:
      return "information";
    case BoxIcon::Other:
      return "other";
  }
  return "?";
}

// The fields are read one after another, not as one snapshot, and reading the icon can wait for
// the box to paint.
BoxView ReadBox(HWND box) {
  BoxView view;
  view.window = box;
  view.title = TextOf(box);
  view.text = ChildText(box, kBoxText);
  view.icon = IconOf(box);
  view.owner = Owner(box);
  return view;
}

void MoveCursor(POINT at) {
  SetCursorPos(at.x, at.y);
  Send({MouseInput(0, at)});
}

void Click(POINT at) {
  MoveCursor(at);
  // Each button event carries the position again, so the click lands there even if the cursor has
  // moved since.
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN, at), MouseInput(MOUSEEVENTF_LEFTUP, at)});
}

void DoubleClick(POINT at) {
  MoveCursor(at);
  // All four events go in one call, so the second click follows at the same point without a delay
  // from this side.
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN, at), MouseInput(MOUSEEVENTF_LEFTUP, at),
        MouseInput(MOUSEEVENTF_LEFTDOWN, at), MouseInput(MOUSEEVENTF_LEFTUP, at)});
}

void ClickWindow(HWND window) { Click(WindowRect(window).centre()); }

void PressKey(WORD vk) { Send({KeyInput(vk, false), KeyInput(vk, true)}); }

// Keys go down in the order given and up in reverse. For {VK_MENU, VK_F4} Alt stays held until F4
// is released, which makes it one key combination.
void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD vk : keys) inputs.push_back(KeyInput(vk, false));
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
    inputs.push_back(KeyInput(*it, true));
  Send(inputs);
}

bool BringToFront(HWND window) {
  if (GetForegroundWindow() == window) return true;
  SetForegroundWindow(window);
  // Windows may refuse the request, and the change can come late, so the foreground window itself
  // decides the result.
  return WaitFor([&] { return GetForegroundWindow() == window; }, 2s);
}

bool MoveWindowTo(HWND window, POINT to) {
  if (!SetWindowPos(window, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
    return false;
  // The position is read back because the program can adjust a move while handling it; the result
  // is true only if the window ends up exactly at the target.
  return WaitFor(
      [&] {
        const Rect r = WindowRect(window);
        return r.left == to.x && r.top == to.y;
      },
      2s);
}

// Posts the command that the frame's close button gives and returns at once, so the caller has to
// wait for the effect.
void RequestClose(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

// The virtual desktop can start at negative coordinates, so its origin is kept and pixels can be
// asked for in screen coordinates. CAPTUREBLT includes layered windows.
Capture Capture::Desktop() {
  Capture c;
  c.left_ = GetSystemMetrics(SM_XVIRTUALSCREEN);
  c.top_ = GetSystemMetrics(SM_YVIRTUALSCREEN);
  c.width_ = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  c.height_ = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  c.pixels_ = DrawnPixels(c.width_, c.height_, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, c.width_, c.height_, screen, c.left_, c.top_, SRCCOPY | CAPTUREBLT);
  });
  return c;
}

// Takes screen coordinates: with left_ at -1920, x = -1900 is column 20. A point outside the
// capture, or a capture that failed, gives CLR_INVALID.
COLORREF Capture::pixel(int x, int y) const {
  const int cx = x - left_, cy = y - top_;
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_ || pixels_.empty()) return CLR_INVALID;
  const std::uint32_t v = pixels_[static_cast<std::size_t>(cy) * width_ + cx];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool Capture::SaveBmp(const std::wstring& path) const {
  return SaveBmp(path, {left_, top_, left_ + width_, top_ + height_});
}

bool Capture::SaveBmp(const std::wstring& path, const Rect& wanted) const {
  // The wanted area is clipped to what was captured; if nothing remains, no file is written.
  const int left = std::max(wanted.left, left_), top = std::max(wanted.top, top_);
  const int right = std::min(wanted.right, left_ + width_);
  const int bottom = std::min(wanted.bottom, top_ + height_);
  if (right <= left || bottom <= top || pixels_.empty()) return false;
  const int w = right - left, h = bottom - top;
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in 16.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> data(static_cast<std::size_t>(stride) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v =
          pixels_[static_cast<std::size_t>(top - top_ + y) * width_ + (left - left_ + x)];
      // With a positive height a BMP stores its bottom row first, so row 0 goes to the last place.
      // Each pixel is written as blue, green, red.
      unsigned char* out = &data[static_cast<std::size_t>(h - 1 - y) * stride + x * 3];
      out[0] = v & 0xFF;
      out[1] = (v >> 8) & 0xFF;
      out[2] = (v >> 16) & 0xFF;
    }
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = w;
  header.biHeight = h;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = static_cast<DWORD>(data.size());
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + header.biSizeImage;
  Handle out(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out) return false;
  DWORD written = 0;
  bool ok = WriteFile(out.get(), &file, sizeof(file), &written, nullptr) &&
            WriteFile(out.get(), &header, sizeof(header), &written, nullptr) &&
            WriteFile(out.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
  return ok;
}

// Creates the process suspended, puts it into the job and only then lets it run, so that it cannot
// start a child outside the job. Each failure fills `error` and returns nothing; the local Program
// then cleans up what already exists.
std::optional<Program> Program::Start(const StartOptions& options, std::wstring& error) {
  Program program;
  program.job_ = Handle(CreateJobObjectW(nullptr, nullptr));
  if (!program.job_) {
    error = L"CreateJobObject: " + ErrorText(GetLastError());
    return std::nullopt;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  // The system ends the job's processes when its last handle closes, so the program does not
  // outlive the test even if the test crashes.
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(program.job_.get(), JobObjectExtendedLimitInformation, &limits,
                               sizeof(limits))) {
    error = L"SetInformationJobObject: " + ErrorText(GetLastError());
    return std::nullopt;
  }

  // The quotes keep a path with spaces together as the first argument. The string is a local,
  // writable copy because CreateProcessW may modify its command line.
  std::wstring commandLine = L"\"" + options.exe + L"\"";
  std::wstring folder = options.workingFolder;
  if (folder.empty()) {
    const auto slash = options.exe.find_last_of(L"\\/");
    if (slash != std::wstring::npos) folder = options.exe.substr(0, slash);
  }

  std::wstring environment;
  if (!options.environment.empty()) {
    // An entry given replaces the inherited one of the same name: Wine, like Windows, reads
    // the first of two.
    const auto nameOf = [](std::wstring_view entry) {
      // The search starts at 1 because Windows keeps entries such as "=C:=C:\dir", whose name
      // begins with an equals sign. Upper case makes "Path" and "PATH" the same name.
      std::wstring name(entry.substr(0, entry.find(L'=', 1)));
      for (auto& c : name) c = static_cast<wchar_t>(towupper(c));
      return name;
    };
    std::vector<std::wstring> replaced;
    for (const auto& entry : options.environment) replaced.push_back(nameOf(entry));
    wchar_t* block = GetEnvironmentStringsW();
    // The block is a run of null-terminated strings closed by an empty one, so each step skips a
    // string and its null.
    for (const wchar_t* p = block; p && *p; p += wcslen(p) + 1) {
      if (std::find(replaced.begin(), replaced.end(), nameOf(p)) == replaced.end())
        environment.append(p).push_back(0);
    }
    if (block) FreeEnvironmentStringsW(block);
    for (const auto& entry : options.environment) environment.append(entry).push_back(0);
    // The additional null closes the block. With no entries given, the string stays empty and the
    // program inherits this process's environment.
    environment.push_back(0);
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  // The block is in UTF-16, which CreateProcessW assumes only when told by the flag.
  const DWORD flags = CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT;
  if (!CreateProcessW(options.exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags,
                      environment.empty() ? nullptr : environment.data(),
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    error = L"CreateProcess " + options.exe + L": " + ErrorText(GetLastError());
    return std::nullopt;
  }
  // Both handles get an owner at once, so every return below closes them.
  program.process_ = Handle(info.hProcess);
  Handle thread(info.hThread);
  program.pid_ = info.dwProcessId;
  if (!AssignProcessToJobObject(program.job_.get(), info.hProcess)) {
    error = L"AssignProcessToJobObject: " + ErrorText(GetLastError());
    // The process never joined the job, so closing the job would not end it.
    TerminateProcess(info.hProcess, 1);
    return std::nullopt;
  }
  if (ResumeThread(thread.get()) == static_cast<DWORD>(-1)) {
    error = L"ResumeThread: " + ErrorText(GetLastError());
    return std::nullopt;
  }
  return program;
}

Program::~Program() {
  if (process_) Kill();
}

void Program::Kill() {
  if (!process_) return;
  if (Running()) {
    // Ending the job takes the program's child processes along; the call after it covers a process
    // that is not in the job. Termination is asynchronous, hence the wait, which is limited to 5
    // s.
    if (job_) TerminateJobObject(job_.get(), 1);
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), 5000);
  }
}

// Lists the top-level windows of the process, hidden ones included, since EnumWindows does not
// filter by visibility. The callback captures nothing, so its state travels through the LPARAM.
std::vector<HWND> Program::Windows() const {
  struct Search {
    DWORD pid;
    std::vector<HWND> found;
  } search{pid_, {}};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s->pid) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> Program::Screens() const {
  std::vector<HWND> screens;
  for (HWND w : Windows())
    if (ClassOf(w) == kScreenClass) screens.push_back(w);
  return screens;
}

std::vector<HWND> Program::VisibleScreens() const {
  std::vector<HWND> screens;
  for (HWND w : Screens())
    if (IsWindowVisible(w)) screens.push_back(w);
  return screens;
}

std::vector<HWND> Program::Boxes() const {
  std::vector<HWND> boxes;
  for (HWND w : Windows())
    if (IsWindowVisible(w) && ClassOf(w) == kBoxClass) boxes.push_back(w);
  return boxes;
}

// Two visible screens give null just as none does, so a poll during a change from one screen to
// the next keeps waiting until one is left.
HWND Program::TheVisibleScreen() const {
  const auto screens = VisibleScreens();
  return screens.size() == 1 ? screens.front() : nullptr;
}

HWND Program::ScreenWithButton(const std::wstring& caption) const {
  for (HWND w : Screens())
    if (ChildText(w, kCommand1) == caption) return w;
  return nullptr;
}

// Also stops when the program has ended, so a crash does not use up the whole timeout; the result
// is then null unless a box was found.
HWND Program::WaitForBox(Millis timeout) const {
  HWND box = nullptr;
  WaitFor(
      [&] {
        const auto boxes = Boxes();
        box = boxes.empty() ? nullptr : boxes.front();
        return box != nullptr || !Running();
      },
      timeout);
  return box;
}

HWND Program::WaitForLoneScreen(Millis timeout) const {
  HWND screen = nullptr;
  WaitFor(
      [&] {
        // A screen that is visible behind a box does not count. The variable is set anew in each
        // poll, so a timeout cannot return an earlier find.
        screen = Boxes().empty() ? TheVisibleScreen() : nullptr;
        return screen != nullptr || !Running();
      },
      timeout);
  return screen;
}

// Uses a real mouse click, so the button has to be uncovered on the screen. DismissBox reaches the
// same end without the mouse.
bool Program::ClickOk(HWND box, Millis timeout) const {
  HWND ok = Child(box, kBoxOk);
  if (!ok) return false;
  ClickWindow(ok);
  return WaitFor([&] { return !IsShown(box); }, timeout);
}

bool Program::DismissBox(HWND box, Millis timeout) const {
  HWND ok = Child(box, kBoxOk);
  // Posts the notification that the button itself would send on a click, which also works for a
  // covered box and leaves the cursor alone.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(kBoxOk, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
  return WaitFor([&] { return !IsShown(box); }, timeout);
}

// The message carries a pointer to a RECT that the receiver reads in its own address space, so the
// rectangle is first copied into memory allocated there. If the copy fails, the message is not
// sent.
bool Program::SendDpiChanged(HWND window, UINT dpi, const Rect& suggested) const {
  void* remote = VirtualAllocEx(process_.get(), nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE,
                                PAGE_READWRITE);
  if (!remote) return false;
  const RECT rect{suggested.left, suggested.top, suggested.right, suggested.bottom};
  DWORD_PTR result = 0;
  const bool sent = WriteProcessMemory(process_.get(), remote, &rect, sizeof rect, nullptr) &&
                    SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                        reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                                        kMessageTimeoutMs, &result) != 0;
  VirtualFreeEx(process_.get(), remote, 0, MEM_RELEASE);
  return sent;
}

bool Program::Running() const {
  // A zero timeout only polls: a process handle is signalled once the process has ended. Comparing
  // the exit code with STILL_ACTIVE would mistake a program that really returned 259 for a running
  // one.
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

// `exitCode` is left untouched when there is no process or the time runs out.
bool Program::WaitForExit(Millis timeout, DWORD& exitCode) const {
  if (!process_) return false;
  if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
    return false;
  return GetExitCodeProcess(process_.get(), &exitCode) != 0;
}

ProcessFigures Program::Figures() const {
  ProcessFigures figures;
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  if (GetProcessMemoryInfo(process_.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters))) {
    // Falls back to the pagefile figure where the private one is reported as zero.
    figures.privateBytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    figures.workingSet = counters.WorkingSetSize;
  }
  figures.gdiObjects = GetGuiResources(process_.get(), GR_GDIOBJECTS);
  if (figures.gdiObjects == 0) figures.gdiObjects = GdiObjectsInWineTable(process_.get());
  for (HWND window : Windows()) {
    std::size_t children = 0;
    // EnumChildWindows also visits nested children, so two top-level windows, one with 3
    // descendants and one with none, count as 5.
    EnumChildWindows(
        window,
        [](HWND, LPARAM count) -> BOOL {
          ++*reinterpret_cast<std::size_t*>(count);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    figures.windows += 1 + children;
  }
  return figures;
}

}  // namespace driver
