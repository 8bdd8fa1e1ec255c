// Drives a program under measurement and writes what it sees, one line per event, to a
// log file that the measuring side on the host follows:
//
//   bench_probe LOG startup RUNS BASELINE PROGRAM
//       Starts BASELINE and PROGRAM in turn, RUNS times each after one warm-up of each,
//       and logs "startup baseline|program MS": process start to first box visible.
//   bench_probe LOG hold EXE STATE SECONDS
//       Starts EXE, brings it to STATE (window: a window of it is shown; form1 to form4:
//       that screen of the show is shown; with "hover" after it, the mouse pointer is left
//       on the window's button, or the screen's first, once that is hot; elsewhere it rests
//       on the bare desktop), logs "ready PID", keeps it there for SECONDS, logs "done" and
//       ends it.
//   bench_probe LOG days EXE DAYS SECONDS
//       Plays DAYS show days, logging "day N MS" each time the greeting screen is shown
//       (N = 1 after the first opening), then "end", waits SECONDS, answers no and logs
//       "exit CODE" once the program has ended.
//
// Any state not reached within its time bound is logged as "error WHAT" and the probe
// exits with code 2.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Driver.h"

namespace {

using namespace std::chrono_literals;

constexpr driver::Millis kStep = 15s;
constexpr DWORD_PTR kHot = 0x0200;  // BST_HOT of BM_GETSTATE

double NowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class Log {
 public:
  explicit Log(const wchar_t* path)
      : file_(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  bool ok() const { return static_cast<bool>(file_); }

  template <typename... Args>
  void Line(const char* format, Args... args) {
    char text[256];
    const int length = std::snprintf(text, sizeof text - 1, format, args...);
    if (length <= 0) return;
    text[length] = '\n';
    DWORD written = 0;
    WriteFile(file_.get(), text, static_cast<DWORD>(length + 1), &written, nullptr);
  }

 private:
  driver::Handle file_;
};

[[noreturn]] void Fail(Log& log, const char* what) {
  log.Line("error %s", what);
  ExitProcess(2);
}

driver::Program StartOrFail(Log& log, const std::wstring& exe) {
  std::wstring error;
  driver::StartOptions options;
  options.exe = exe;
  std::optional<driver::Program> program = driver::Program::Start(options, error);
  if (!program) {
    log.Line("error cannot start: %s", driver::Utf8(error).c_str());
    ExitProcess(2);
  }
  return std::move(*program);
}

// Leaves the mouse pointer resting on a button, as after a click, once the button has
// turned hot under it: the figure is that of a hot button. The last move is made again
// when the button stays cold, as Wine's virtual desktop may put the pointer back where
// it was for a moment after a move from another process.
void PointAtButton(Log& log, HWND button) {
  if (!button) Fail(log, "button missing");
  const POINT centre = driver::WindowRect(button).centre();
  const auto hot = [button] {
    DWORD_PTR state = 0;
    return SendMessageTimeoutW(button, BM_GETSTATE, 0, 0, SMTO_ABORTIFHUNG, 2000, &state) &&
           (state & kHot) != 0;
  };
  for (int attempt = 0; attempt < 5; ++attempt) {
    driver::MoveCursor({centre.x - 2, centre.y - 1});
    Sleep(100);
    driver::MoveCursor(centre);
    if (driver::WaitFor(hot, 1s)) return;
  }
  Fail(log, "button not hot under the pointer");
}

// The show as seen from outside, driven by button clicks and OK on the boxes. Its four day screens
// are learnt in order on the first day and stay the same windows on every later day.
class Show {
 public:
  Show(Log& log, driver::Program& program) : log_(log), program_(program) {}

  // The five opening boxes, then the greeting screen.
  void Opening() {
    for (int box = 0; box < 5; ++box) AnswerBox("opening box");
    Arrive(0, "greeting screen");
  }

  // From the greeting screen to the question screen.
  void ToQuestion() { Forward(3); }

  void Yes() {
    Press(3, driver::kCommand1);
    if (!driver::WaitFor([this] { return !driver::IsShown(screens_[3]); }, kStep))
      Fail(log_, "question screen stays after yes");
    Opening();
  }

  void PointAt(int screen, int id) { PointAtButton(log_, Button(screen, id)); }

  // From the greeting screen, `count` screens on.
  void Forward(int count) {
    for (int screen = 0; screen < count; ++screen) {
      Press(screen, driver::kCommand1);
      Arrive(screen + 1, "next screen");
    }
  }

  // No: the warning, the black screen, the two closing boxes and the end.
  DWORD No() {
    Press(3, driver::kCommand2);
    for (int box = 0; box < 3; ++box) AnswerBox("warning or closing box");
    DWORD code = 0;
    if (!program_.WaitForExit(kStep, code)) Fail(log_, "program runs on after the end");
    return code;
  }

 private:
  void AnswerBox(const char* what) {
    HWND box = program_.WaitForBox(kStep);
    if (!box) Fail(log_, what);
    if (!program_.DismissBox(box, kStep)) Fail(log_, "box stays after OK");
  }

  HWND Button(int screen, int id) {
    HWND button = driver::Child(screens_[screen], id);
    if (!button) Fail(log_, "button missing");
    return button;
  }

  // The button's own click, posted: it cannot miss under load as a pointer click can, and
  // the pointer stays parked, so that where it happens to rest does not enter the figures.
  void Press(int screen, int id) {
    if (!PostMessageW(Button(screen, id), BM_CLICK, 0, 0)) Fail(log_, "cannot press");
  }

  // Waits until screen `index` is the one visible screen with no box open; learns it on
  // first sight.
  void Arrive(int index, const char* what) {
    HWND previous = index > 0 ? screens_[index - 1] : nullptr;
    HWND& expected = screens_[index];
    const bool ok = driver::WaitFor(
        [&] {
          HWND shown = program_.TheVisibleScreen();
          if (!shown || shown == previous || !program_.Boxes().empty()) return false;
          if (!expected) expected = shown;
          return shown == expected;
        },
        kStep);
    if (!ok) Fail(log_, what);
  }

  Log& log_;
  driver::Program& program_;
  HWND screens_[4] = {};
};

int Startup(Log& log, int runs, const std::wstring& baseline, const std::wstring& program) {
  const std::wstring exes[2] = {baseline, program};
  const char* labels[2] = {"baseline", "program"};
  for (int run = -1; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const double started = NowMs();
      driver::Program started_program = StartOrFail(log, exes[which]);
      if (!started_program.WaitForBox(30s)) Fail(log, "no first box");
      const double elapsed = NowMs() - started;
      if (run >= 0) log.Line("startup %s %.3f", labels[which], elapsed);
      started_program.Kill();
    }
  }
  return 0;
}

// The mouse pointer out of the way, over the bare desktop: a pointer resting on a button
// makes Wine poll it for hot tracking, which is not the program's own cost.
void ParkPointer() { driver::MoveCursor({GetSystemMetrics(SM_CXSCREEN) - 2, 2}); }

int Hold(Log& log, const std::wstring& exe, const std::wstring& state, int seconds) {
  driver::Program program = StartOrFail(log, exe);
  Show show(log, program);
  const bool hover = state.ends_with(L"hover");
  const std::wstring place = hover ? state.substr(0, state.size() - 5) : state;
  if (place == L"window") {
    HWND shown = nullptr;
    const bool up = driver::WaitFor(
        [&] {
          for (HWND window : program.Windows())
            if (driver::IsShown(window)) shown = window;
          return shown != nullptr;
        },
        kStep);
    if (!up) Fail(log, "no window");
    if (hover) PointAtButton(log, driver::Child(shown, driver::kCommand1));
  } else if (place.size() == 5 && place.starts_with(L"form") && place[4] >= L'1' &&
             place[4] <= L'4') {
    show.Opening();
    show.Forward(place[4] - L'1');
    if (hover) show.PointAt(place[4] - L'1', driver::kCommand1);
  } else {
    Fail(log, "unknown state");
  }
  if (!hover) ParkPointer();
  log.Line("ready %lu", program.pid());
  Sleep(static_cast<DWORD>(seconds) * 1000);
  log.Line("done");
  program.Kill();
  return 0;
}

int Days(Log& log, const std::wstring& exe, int days, int seconds) {
  const double started = NowMs();
  driver::Program program = StartOrFail(log, exe);
  log.Line("started %lu", program.pid());
  ParkPointer();
  Show show(log, program);
  show.Opening();
  log.Line("day 1 %.3f", NowMs() - started);
  for (int day = 2; day <= days + 1; ++day) {
    show.ToQuestion();
    show.Yes();
    log.Line("day %d %.3f", day, NowMs() - started);
  }
  log.Line("end");
  Sleep(static_cast<DWORD>(seconds) * 1000);
  show.ToQuestion();
  log.Line("exit %lu", show.No());
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const int count = __argc;
  wchar_t** arguments = __wargv;
  if (!arguments || count < 3) return 3;
  Log log(arguments[1]);
  if (!log.ok()) return 3;
  driver::BecomeDpiAware();
  const std::wstring mode = arguments[2];
  if (mode == L"startup" && count == 6)
    return Startup(log, _wtoi(arguments[3]), arguments[4], arguments[5]);
  if (mode == L"hold" && count == 6)
    return Hold(log, arguments[3], arguments[4], _wtoi(arguments[5]));
  if (mode == L"days" && count == 6)
    return Days(log, arguments[3], _wtoi(arguments[4]), _wtoi(arguments[5]));
  log.Line("error usage");
  return 3;
}
