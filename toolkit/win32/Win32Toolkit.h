// The toolkit over Win32: screens are top-level windows of class "PonyaraScreen" with
// standard buttons and static controls as children; all window timers are served from
// one platform timer; message boxes are MessageBoxW.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/Pictures.h"

namespace toolkit::win32 {

class ScreenWindow;

class Win32Toolkit final : public Toolkit {
 public:
  explicit Win32Toolkit(HINSTANCE instance);
  ~Win32Toolkit() override;
  Win32Toolkit(const Win32Toolkit&) = delete;
  Win32Toolkit& operator=(const Win32Toolkit&) = delete;

  // Registers the window classes and turns on the common controls' visual styles. A
  // failure is reported and ends the program.
  void start();

  Status createWindow(const WindowSpec& layout, WindowEvents& events, WindowId& out) override;
  Status addButton(WindowId window, const ButtonSpec& layout) override;
  Status addLabel(WindowId window, const LabelSpec& layout) override;
  Status addPicture(WindowId window, const PictureSpec& layout) override;
  Status startTimer(WindowId window, int intervalMs) override;

  Status show(WindowId window, Placement placement) override;
  Status hide(WindowId window) override;
  Status setTitle(WindowId window, std::u16string_view title) override;
  Status setLabelText(WindowId window, ControlId label, std::u16string_view text) override;

  int messageBox(std::u16string_view text, std::u16string_view title, BoxStyle style) override;

  void run() override;
  [[noreturn]] void end() override;
  [[noreturn]] void fatal(Operation operation, Status status) override;

  // For the screens' windows.
  HINSTANCE instance() const { return instance_; }
  // After program end or a fatal failure no event reaches a screen.
  bool stopped() const { return stopped_; }
  // The label and button font at a DPI, made once per DPI.
  HFONT fontFor(UINT dpi, Status& status);
  // The program icon at a DPI (big: title bar and task switcher, small: title bar).
  Status iconsFor(UINT dpi, HICON& bigIcon, HICON& smallIcon);
  PictureLibrary& pictures() { return pictures_; }
  // The visible screen other than `except`, or nullptr.
  HWND visibleScreen(HWND except = nullptr) const;

 private:
  struct Timer {
    WindowId window;
    ULONGLONG intervalMs;
    ULONGLONG due;
  };
  struct Font {
    UINT dpi;
    UniqueFont font;
  };
  struct Icons {
    UINT dpi;
    UniqueIcon bigIcon;
    UniqueIcon smallIcon;
  };

  static LRESULT CALLBACK ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void onClockTick();
  bool hasSlowTimer() const;
  void setClockInterval(UINT intervalMs);
  // A click, key, box or screen change: the timers tick at the quick pace for a while.
  void noteActivity();
  ScreenWindow* find(WindowId window) const;
  ScreenWindow* screenOf(HWND window) const;
  void stopEverything();

  HINSTANCE instance_;
  PictureLibrary pictures_;
  std::vector<Font> fonts_;
  std::vector<Icons> icons_;
  std::vector<Timer> timers_;
  bool stopped_ = false;
  std::vector<std::unique_ptr<ScreenWindow>> windows_;
  UniqueWindow clock_;  // message-only window of the one platform timer
  UINT clockIntervalMs_ = 0;
  ULONGLONG lastActivity_ = 0;
};

}  // namespace toolkit::win32
