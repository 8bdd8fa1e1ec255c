// One run of the program: started in a job object so that nothing outlives the driver,
// its windows found by process id, waited on with a time bound.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Basics.h"
#include "Settled.h"
#include "WineFigures.h"

namespace driver {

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
  // The screen titled `title` (Form5 keeps its own), shown or not; nullptr if none.
  HWND ScreenTitled(const std::wstring& title) const;
  // The screen titled `title` once it is shown, within `timeout`; nullptr if it is not.
  HWND WaitForShownScreen(const std::wstring& title, Millis timeout) const;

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
  // Posts WM_DPICHANGED with no rectangle at all (lParam 0), as a stray program may.
  bool PostDpiChanged(HWND window, UINT dpi) const;
  // Tells the window the session ends, as a log-off does: WM_QUERYENDSESSION, then
  // WM_ENDSESSION if the window agreed. False if it refused or could not be told.
  bool EndSession(HWND window) const;

  // Waits until the program has handled everything sent to it so far, all its input too
  // (driver::Settled of Settled.h, around the wait for its input): what has not happened by
  // then is not going to, from that. False if it has no window or does not answer within
  // `timeout`.
  bool Settled(Millis timeout = 10s) const;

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
