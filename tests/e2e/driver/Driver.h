// Drives a running ponyara.exe from outside, as a person at the desktop would: starts it
// in a job object (so nothing outlives the driver), finds its screens and message boxes
// by process id, reads what they show and acts on them with real mouse and keyboard
// input. Everything that waits does so on a condition with a time bound.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace driver {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// Window classes and child ids the program and the system use.
inline constexpr wchar_t kScreenClass[] = L"PonyaraScreen";
inline constexpr wchar_t kBoxClass[] = L"#32770";
inline constexpr int kImage1 = 100;
inline constexpr int kLabel1 = 101;
inline constexpr int kCommand1 = 102;
inline constexpr int kCommand2 = 103;
inline constexpr int kBoxText = 0xFFFF;
inline constexpr int kBoxIcon = 1088;
inline constexpr int kBoxOk = IDOK;

// Owns a kernel handle.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  Handle(Handle&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
  Handle& operator=(Handle&& other) noexcept;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }
  HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  void reset();

 private:
  HANDLE h_ = nullptr;
};

// Polls `condition` every few milliseconds until it holds or `timeout` passes.
bool WaitFor(const std::function<bool()>& condition, Millis timeout);

// Makes this process per-monitor DPI aware (falling back to system aware), so that the
// coordinates it reads and sends are the display's own pixels.
void BecomeDpiAware();

// The system's text for an error code, for failure messages.
std::wstring ErrorText(DWORD code);
// UTF-8 of a wide string, for test output.
std::string Utf8(const std::wstring& text);

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  POINT centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool operator==(const Rect&) const = default;
};

// What can be read of a window from another process.
std::wstring ClassOf(HWND window);
std::wstring TextOf(HWND window);  // WM_GETTEXT
std::wstring ChildText(HWND parent, int id);
HWND Child(HWND parent, int id);
bool IsShown(HWND window);  // exists and visible
bool IsEnabled(HWND window);
Rect WindowRect(HWND window);
Rect ClientRectOnScreen(HWND window);
SIZE ClientSize(HWND window);
HWND Owner(HWND window);
LONG_PTR ExStyle(HWND window);
LONG_PTR Style(HWND window);
// The window holding the keyboard focus in the thread that owns `window`.
HWND FocusOf(HWND window);
// Whether the window would have a taskbar button: unowned or WS_EX_APPWINDOW, and not a
// tool window.
bool HasTaskbarEntry(HWND window);
// Dots per inch that apply to the window (GetDpiForWindow where offered, else the
// system's).
UINT DpiOf(HWND window);
UINT SystemDpi();

// What `draw` paints into a top-down 32-bit bitmap of the given size, as 0x00RRGGBB;
// empty if the bitmap cannot be made.
std::vector<std::uint32_t> DrawnPixels(int width, int height,
                                       const std::function<void(HDC memory, HDC screen)>& draw);

// The font the program gives its labels and buttons: the system's message font, as the
// system describes it for a window of `dpi`.
LOGFONTW MessageFontAt(UINT dpi);

// The icon a message box shows.
enum class BoxIcon { None, Stop, Information, Other };
BoxIcon IconOf(HWND box);
const char* Name(BoxIcon icon);

// A message box as read from the screen.
struct BoxView {
  HWND window = nullptr;
  std::wstring title;
  std::wstring text;
  BoxIcon icon = BoxIcon::None;
  HWND owner = nullptr;
};
BoxView ReadBox(HWND box);

// Real input, at screen coordinates.
void MoveCursor(POINT at);
void Click(POINT at);
void DoubleClick(POINT at);
// Clicks the middle of a window (a button, say).
void ClickWindow(HWND window);
void PressKey(WORD vk);
void PressKeys(std::initializer_list<WORD> held_then_pressed);  // e.g. {VK_MENU, VK_F4}
// Brings a top-level window to the front so that keys go to it; true when it is the
// foreground window afterwards.
bool BringToFront(HWND window);

// Moves a top-level window so that its outer top-left corner is at `to`.
bool MoveWindowTo(HWND window, POINT to);
// A close request as the close box and the system menu send it.
void RequestClose(HWND window);

// A screen capture of the whole desktop, kept in memory for pixel checks and saving.
class Capture {
 public:
  static Capture Desktop();
  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF pixel(int x, int y) const;  // screen coordinates
  // Saves the part of the capture inside `area` (screen coordinates) as a 24-bit BMP.
  bool SaveBmp(const std::wstring& path, const Rect& area) const;
  bool SaveBmp(const std::wstring& path) const;

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;  // top-down 0x00RRGGBB
};

// Memory, GDI object and window counts of a process. Wine reports no GDI or USER object
// counts through GetGuiResources (it gives 0) and no PrivateUsage. Its PagefileUsage is
// the process's anonymous resident memory; Windows gives the commit charge in both.
struct ProcessFigures {
  std::size_t privateBytes = 0;  // PrivateUsage or, where that is 0, PagefileUsage
  std::size_t workingSet = 0;
  DWORD gdiObjects = 0;     // GetGuiResources or, where that is 0, Wine's GDI handle table
  std::size_t windows = 0;  // top-level windows and their children
};

struct StartOptions {
  std::wstring exe;                       // full path of ponyara.exe
  std::wstring workingFolder;             // empty: the exe's folder
  std::vector<std::wstring> environment;  // NAME=VALUE entries, replacing inherited ones
};

// One run of the program. Destroying it kills whatever is left of the process.
class Program {
 public:
  // Starts the program; on failure `error` says why and the result is empty.
  static std::optional<Program> Start(const StartOptions& options, std::wstring& error);

  Program(Program&&) = default;
  Program& operator=(Program&&) = default;
  ~Program();

  DWORD pid() const { return pid_; }
  HANDLE process() const { return process_.get(); }

  // The program's top-level windows in z-order, topmost first.
  std::vector<HWND> Windows() const;
  std::vector<HWND> Screens() const;  // class PonyaraScreen, hidden ones included
  std::vector<HWND> VisibleScreens() const;
  std::vector<HWND> Boxes() const;  // visible message boxes
  // The one visible screen, or nullptr when none or several are visible.
  HWND TheVisibleScreen() const;
  // The screen, shown or hidden, whose first button has this caption.
  HWND ScreenWithButton(const std::wstring& caption) const;

  // Waits for a visible message box and returns it (nullptr on timeout).
  HWND WaitForBox(Millis timeout = 10s) const;
  // Waits until exactly one screen is visible and no box is open; returns it.
  HWND WaitForLoneScreen(Millis timeout = 10s) const;
  // Presses OK on a box with a real click and waits until that box is gone.
  bool ClickOk(HWND box, Millis timeout = 10s) const;
  // Dismisses a box by its OK command (no pointer needed) and waits until it is gone.
  bool DismissBox(HWND box, Millis timeout = 10s) const;

  // Sends WM_DPICHANGED to one of the program's windows as Windows does when the window
  // moves to a monitor of another DPI: the new DPI and a suggested window rectangle, put
  // into the program's memory for the call. False if the message could not be delivered.
  bool SendDpiChanged(HWND window, UINT dpi, const Rect& suggested) const;

  bool Running() const;
  // Waits for the process to end; true with its exit code if it did.
  bool WaitForExit(Millis timeout, DWORD& exitCode) const;
  ProcessFigures Figures() const;

  // Kills the process tree now.
  void Kill();

 private:
  Program() = default;
  Handle job_;
  Handle process_;
  DWORD pid_ = 0;
};

}  // namespace driver
