// One run of ponyara.exe as the cases use it: start it, walk the show day as a person
// does, check what each screen and box shows, and save screenshots on the way. The
// helpers report through GoogleTest; call them inside ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Driver.h"
#include "Texts.h"

namespace e2e {

using namespace std::chrono_literals;

// Set from the command line by Main.cpp.
struct Config {
  std::wstring exe;          // ponyara.exe to drive
  std::wstring screenshots;  // folder for screenshots; empty: none saved
  std::wstring workFolder;   // the program's working folder
  std::wstring traceFile;    // this client's standard error, where Wine's trace goes
  std::wstring pictures;     // folder holding info-bubble.gif and question-bubble.gif
  int dpi = 0;               // the display scaling the prefix was set up with; 0: any
};
Config& TheConfig();

// A figure for the closing summary, printed after all cases.
void Report(const std::string& line);
void PrintReport();

// Whether the window's frame is centred (within 2 pixels) on its monitor or on the
// monitor's work area.
::testing::AssertionResult CentredOnItsMonitor(HWND window);

// Saves the area of `window` (or the whole desktop) as NAME.bmp in the screenshot folder.
void Screenshot(const std::string& name, HWND window = nullptr);

class Session {
 public:
  // Starts the program; the case fails if it cannot.
  void Start(const driver::StartOptions& options);
  void Start();
  driver::Program& program() { return *program_; }
  ~Session();

  // Which of the four show-day screens a window is, by its first button.
  HWND FindScreen(Form form) const;

  // Waits for the start-up or the replayed opening: five boxes, each checked and
  // answered while no screen is visible. Saves screenshots under `shots` if given.
  void PassOpening(bool realClicks = true, const char* shots = nullptr);
  // Waits until `form` is the lone visible screen with the day's title; checks its label
  // and captions.
  HWND ExpectScreen(Form form, int day, const std::wstring& form4Label = kTomorrowText);
  // Clicks Command1 of the visible `form` and waits until it is hidden.
  void Forward(Form form);
  // From Form1 of `day` to Form4, checking each screen on the way.
  HWND WalkToQuestion(int day, const std::wstring& form4Label = kTomorrowText);
  // From Form1 of Monday to Form4: calls `check` on each screen as it comes up, then goes
  // on with a click, and stops at the first fatal failure.
  void OnEachScreen(const std::function<void(HWND screen, Form form)>& check);
  // Clicks yes on Form4 and checks the replayed opening up to the next Form1.
  void AnswerYes(int nextDay, bool realClicks = true);
  // Starts the program and passes the opening: Form1 of Monday is up.
  void StartAtForm1();
  // From Form1 of Monday, goes on to `form` and returns it once it is up (nullptr after a
  // failure on the way).
  HWND ReachScreen(Form form);
  // From Form1 of Monday, answers yes until Form4 of `day` is up; returns Form4.
  HWND ReachQuestionOf(int day);
  // From Form1 of Monday, answers no: returns the warning once it is up over Form4, and
  // Form4 in `form4` if given (nullptr after a failure on the way).
  HWND ReachWarning(HWND* form4 = nullptr);
  // From Form1 of Monday to the apology, the first closing box; returns it.
  HWND ReachApology();
  // Ends the program through a close request on the visible screen.
  void CloseVisibleScreen();

  // Waits for a box and checks its texts, icon and owner.
  HWND ExpectBox(const BoxText& expected, HWND owner, const char* shot = nullptr);
  // Waits for the program's end: exit code 0 and no window left.
  void ExpectEnd(driver::Millis timeout = 5s);

 private:
  std::optional<driver::Program> program_;
};

}  // namespace e2e
