// The forms toolkit the show runs on: an application with its event loop, top-level
// windows with push buttons, labels and pictures, one timer per window, modal message
// boxes and program end. Nothing else of the platform is used by the show.
//
// This header is plain C++: the show logic in core/ and screens/ sees only this.
// toolkit/win32/ implements it over Win32 and toolkit/web/ over a web page, both taking
// their decisions from the plain rules in toolkit/rules/; the unit tests use a scripted
// stand-in.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace toolkit {

// Geometry is in twips: 1440 per inch, 15 per pixel at 96 dots per inch.

enum class Border { FixedSingle, None };

struct WindowLayout {
  std::string_view name{};      // the screen's name, for diagnostics only
  std::u16string_view title{};  // initial title
  Border border = Border::FixedSingle;
  int clientWidth = 0;   // twips
  int clientHeight = 0;  // twips
  bool programIcon = true;
  bool maximized = false;  // covers the whole monitor, taskbar included
  bool taskbarEntry = true;
  bool blackBackground = false;
};

// The pictures the program carries.
enum class Artwork { InfoBubble, QuestionBubble };

struct PictureLayout {
  Artwork artwork = Artwork::InfoBubble;
  int left = 0, top = 0, width = 0, height = 0;  // twips; the picture's natural size
};

struct LabelLayout {
  std::u16string_view text{};
  int left = 0, top = 0, width = 0, height = 0;  // twips, as laid out
  bool autoSize = false;                         // takes the size of its text instead
  int tabIndex = 0;
};

struct ButtonLayout {
  std::u16string_view caption{};
  int left = 0, top = 0, width = 0, height = 0;  // twips
  int tabIndex = 0;
};

struct TimerLayout {
  int intervalMs = 0;
};

// What a toolkit call reports. systemError is the platform's own error code, kept for
// the fatal report.
struct Status {
  bool ok = true;
  std::uint32_t systemError = 0;

  static constexpr Status Ok() { return {}; }
  static constexpr Status Failed(std::uint32_t code) { return {false, code}; }
};

// The operations whose failure ends the program with a report.
enum class Operation {
  StartUp,
  BuildWindow,
  BuildControl,
  StartTimer,
  Show,
  Hide,
  SetTitle,
  SetLabel,
  Relayout,
  KeepInReach,
  ReadMessages,
};

// Where a shown window goes: centred on the screen, or where it was last. The toolkit
// decides it from its record of where each window stands (toolkit/rules/WindowStands.h).
enum class Placement { Centred, Kept };

// The kinds of message box the show opens, each with an OK button only. Each platform
// gives a kind its own icon and alert sound. The value of each is the show's number for
// its style.
enum class BoxKind : unsigned {
  Plain = 112,       // no icon: the time signal
  Information = 64,  // the information sign: the theme, the apology, the credits
  Stop = 16,         // the stop sign: the warning
};

// An event handler of a screen: a button's click or a timer's tick. Calling an empty one
// does nothing. It holds a small callable that copies as plain bytes, such as a lambda
// that captures a pointer or two, and calls it through one plain function: no heap, no
// virtual table per handler. (The standard std::function would bring the runtime's
// exception texts into the program for the call of an empty one.)
class Handler {
 public:
  Handler() = default;
  template <class Function>
  requires(std::is_invocable_v<Function&>&& std::is_trivially_copyable_v<Function> &&
           sizeof(Function) <= 2 * sizeof(void*) && alignof(Function) <= alignof(void*))
      Handler(Function function)  // NOLINT: a handler is made from any such callable
      : run_(&Run<Function>) {
    ::new (static_cast<void*>(storage_)) Function(function);
  }

  void operator()() const {
    if (run_) run_(storage_);
  }
  explicit operator bool() const { return run_ != nullptr; }

 private:
  template <class Function>
  static void Run(void* storage) {
    (*std::launder(reinterpret_cast<Function*>(storage)))();
  }

  void (*run_)(void*) = nullptr;
  alignas(void*) mutable unsigned char storage_[2 * sizeof(void*)] = {};
};

// What a window reports to its screen on its own, outside any call the screen made.
class WindowEvents {
 public:
  // A close request the window passed on (toolkit/rules/CloseRequest.h): its close box,
  // Alt+F4, the system menu's close, "End task".
  virtual void onCloseRequest() = 0;
  // The user logs off or the system shuts down: the program ends at once.
  virtual void onSessionEnd() = 0;
  // Something the window did by itself failed (laying itself out again at a new DPI).
  virtual void onFailure(Operation operation, Status status) = 0;

 protected:
  ~WindowEvents() = default;
};

// A label the show sets again later; it lives as long as its window. Pictures, buttons
// and timers are only built: nothing is asked of them afterwards.
class Label {
 public:
  virtual ~Label() = default;
  virtual Status setText(std::u16string_view text) = 0;
};

// A top-level window, built hidden. Controls are added in layout order.
class Window {
 public:
  virtual ~Window() = default;

  virtual Status addPicture(const PictureLayout& layout) = 0;
  virtual Status addLabel(const LabelLayout& layout, Label*& out) = 0;
  virtual Status addButton(const ButtonLayout& layout, Handler onClick) = 0;
  // The window's periodic timer, ticking also while the window is hidden. An interval of
  // 0 ms or less is refused.
  virtual Status startTimer(const TimerLayout& layout, Handler onTick) = 0;

  // Centred at its first show, where it was left at each later one; a covering window
  // covers its monitor.
  virtual Status show() = 0;
  virtual Status hide() = 0;
  virtual Status setTitle(std::u16string_view title) = 0;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // A hidden top-level window that reports to `events` until program end.
  virtual Status createWindow(const WindowLayout& layout, WindowEvents& events,
                              std::unique_ptr<Window>& out) = 0;

  // Blocks until dismissed; timer ticks keep arriving meanwhile. It opens where the user
  // looks: owned by the screen in front, else over where the screen shown last stood
  // (toolkit/rules/WindowStands.h).
  virtual void messageBox(std::u16string_view text, std::u16string_view title, BoxKind kind) = 0;

  // Delivers events until program end; a failure to read them is fatal.
  virtual void run() = 0;
  // Stops the program at once: every window goes, exit code 0.
  [[noreturn]] virtual void end() = 0;
  // Reports a failed operation with the system's error text and exits with a non-zero code.
  [[noreturn]] virtual void fatal(Operation operation, Status status) = 0;
};

}  // namespace toolkit
