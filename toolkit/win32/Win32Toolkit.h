// The toolkit over Win32: screens are top-level windows of class "PonyaraScreen" with
// standard buttons and static controls as children; all window timers are served by one
// platform timer; message boxes are MessageBoxW.
#pragma once

#include <windows.h>

#include <memory>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/WindowStands.h"
#include "toolkit/win32/Assets.h"
#include "toolkit/win32/Clock.h"
#include "toolkit/win32/Input.h"

namespace toolkit::win32 {

class Win32Toolkit final : public Toolkit {
 public:
  explicit Win32Toolkit(HINSTANCE instance);
  Win32Toolkit(const Win32Toolkit&) = delete;
  Win32Toolkit& operator=(const Win32Toolkit&) = delete;

  // Turns on the common controls' visual styles, registers the window classes and starts
  // the clock. A failure is reported and ends the program.
  void start();

  Status createWindow(const WindowLayout& layout, WindowEvents& events,
                      std::unique_ptr<Window>& out) override;
  void messageBox(std::u16string_view text, std::u16string_view title, BoxKind kind) override;
  void run() override;
  [[noreturn]] void end() override;
  [[noreturn]] void fatal(Operation operation, Status status) override;

 private:
  void stopEverything();

  HINSTANCE instance_;
  Clock clock_;
  Assets assets_;
  Input input_{clock_};
  WindowStands stands_;
};

}  // namespace toolkit::win32
