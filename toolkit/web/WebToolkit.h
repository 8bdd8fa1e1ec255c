// The toolkit over a web page: screens are fixed-size windows in the page, message boxes
// are modal dialogs. Built with Emscripten; the page's own script (page*.js) only builds
// elements and queues what the user does.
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
#include "toolkit/rules/InputArbiter.h"
#include "toolkit/rules/Pacing.h"
#include "toolkit/web/PageEvents.h"
#include "toolkit/web/PageWindows.h"

namespace toolkit::web {

class WebToolkit final : public Toolkit {
 public:
  WebToolkit();
  ~WebToolkit() override;

  Status createWindow(const WindowLayout& layout, WindowEvents& events,
                      std::unique_ptr<Window>& out) override;
  void messageBox(std::u16string_view text, std::u16string_view title, BoxKind kind) override;
  void run() override;
  [[noreturn]] void end() override;
  [[noreturn]] void fatal(Operation operation, Status status) override;

 private:
  // Waits for the next event or beat and hands it to the input rules, the one place the
  // page's events meet them. True once box `box` is answered.
  bool pump(int box);
  // A key, and a click on a button, a close box or a box's OK, as the rules have them.
  bool key(const PageEvent& event);
  bool pointer(PageEventKind kind, const PageEvent& event, int box);
  Verdict note(const Verdict& verdict);
  [[noreturn]] void stop(bool failed, std::u16string_view report);

  TickPacer pacer_;
  InputArbiter input_;
  PageWindows windows_;
  int nextBox_ = 0;
};

}  // namespace toolkit::web
