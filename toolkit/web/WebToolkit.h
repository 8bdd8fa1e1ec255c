// The toolkit over a web page: screens are fixed-size windows in the page, message boxes
// are modal dialogs. Built with Emscripten; the page's own script (in the EM_JS functions
// of WebToolkit.cpp) only builds elements and queues what the user does.
//
// All of the program's C++ runs on one call stack, started by main: the event loop waits
// for the page's next event or the next beat of the timers, and a message box runs the
// same loop until it is answered, as a modal loop does on Windows. Asyncify suspends that
// one stack while the page waits; the page never calls into the program by itself, so no
// second stack can ever be suspended beside it, even when a tick opens a box during a box.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Pacing.h"
#include "toolkit/web/PageWindows.h"

namespace toolkit::web {

// What the page queued, as the page writes it into the program's memory.
struct PageEvent {
  std::int32_t window = 0;   // a click or close: the window's id
  std::int32_t control = 0;  // a click: the button's id; an answer: the box's id
  std::int32_t key = 0;      // a key: a toolkit::Key
  std::int32_t flags = 0;    // a key: 1 shift, 2 repeated
  double pressedAt = 0;      // a click: when its press was made, on the page's clock (ms)
};

enum class PageEventKind { None = 0, Click = 1, Close = 2, Key = 3, Answer = 4 };

class WebToolkit final : public Toolkit {
 public:
  WebToolkit();
  ~WebToolkit() override;

  Status createWindow(const WindowLayout& layout, WindowEvents& events,
                      std::unique_ptr<Window>& out) override;
  int messageBox(std::u16string_view text, std::u16string_view title, BoxStyle style) override;
  void run() override;
  [[noreturn]] void end() override;
  [[noreturn]] void fatal(Operation operation, Status status) override;

 private:
  // Waits for the next event or beat and handles it. True once box `box` is answered.
  bool pump(int box);
  void dispatch(PageEventKind kind, const PageEvent& event, int box, bool& answered);
  void noteActivity();
  [[noreturn]] void stop(bool failed, std::u16string_view report);

  TickPacer pacer_;
  std::uint64_t lastBeat_ = 0;
  PageWindows windows_;
  int nextBox_ = 0;
  int openBoxes_ = 0;
};

}  // namespace toolkit::web
