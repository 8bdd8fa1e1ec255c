// The one platform timer that serves every window's timer: a message-only window with a
// Win32 timer, beating at the pace the timers' pacer asks for, and killed while the show
// rests.
#pragma once

#include <windows.h>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Pacing.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WindowProc.h"

namespace toolkit::win32 {

class Clock {
 public:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Registers the clock's window class and makes its window.
  Status start(HINSTANCE instance);
  // A timer of window `owner` ticking every `intervalMs`, from one interval from now.
  Status add(int intervalMs, Handler onTick, const void* owner);
  // Before `owner` is shown: its refreshes that owe a tick have it now.
  void refreshOwed(const void* owner);
  // The user did what the timers follow (toolkit/rules/InputArbiter.h): a beat soon.
  void quicken();
  // No tick any more: at program end and before the fatal report, the clock's window goes.
  void stop() { window_.reset(); }

 private:
  friend LRESULT CALLBACK ObjectProc<Clock>(HWND, UINT, WPARAM, LPARAM);
  LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void beat();
  // Sets the Win32 timer to the pacer's pace, or kills it at rest; false when Windows
  // refused the timer.
  bool repace();

  TickPacer pacer_;
  UniqueWindow window_;
  UINT intervalMs_ = 0;  // of the running Win32 timer; 0 while none runs (at rest)
};

}  // namespace toolkit::win32
