/*
 * Drives one run of the program through its windows and message boxes and checks what they show.
 * Small steps that wait for a box or screen and compare it are joined into longer walks, which
 * hand back the window they end on. Start has to succeed first, since the other steps use the
 * program it stores. A fatal assertion leaves only the helper it stands in, so the walks ask
 * HasFatalFailure after a step before going on.
 */
#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace e2e {

using driver::Utf8;

Config& TheConfig() {
  static Config config;
  return config;
}

namespace {
std::vector<std::string>& ReportLines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

// Printed and flushed at once, so the figure is on the output even if a later step brings the
// process down, and kept as well for PrintReport.
void Report(const std::string& line) {
  ReportLines().push_back(line);
  std::printf("[ figure   ] %s\n", line.c_str());
  std::fflush(stdout);
}

void PrintReport() {
  if (ReportLines().empty()) return;
  std::printf("\nFigures of this run:\n");
  for (const auto& line : ReportLines()) std::printf("  %s\n", line.c_str());
  std::fflush(stdout);
}

::testing::AssertionResult CentredOnItsMonitor(HWND window) {
  const driver::Rect frame = driver::WindowRect(window);
  MONITORINFO monitor;
  if (!driver::MonitorOf(window, monitor))
    return ::testing::AssertionFailure() << "no monitor for the window";
  // Adding both edges gives twice the centre and avoids halving an odd sum. The limit of 2 is thus
  // one pixel of offset: in an area from 0 to 1920, a frame 800 wide passes at left 561 (561 +
  // 1361 = 1922) and fails at 562 (1924).
  const auto centredIn = [&](const RECT& area) {
    return std::abs((frame.left + frame.right) - (area.left + area.right)) <= 2 &&
           std::abs((frame.top + frame.bottom) - (area.top + area.bottom)) <= 2;
  };
  if (centredIn(monitor.rcMonitor) || centredIn(monitor.rcWork))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "frame at " << frame.left << "," << frame.top << " size "
                                       << frame.width() << "x" << frame.height();
}

void Screenshot(const std::string& name, HWND window) {
  const Config& config = TheConfig();
  if (config.screenshots.empty()) return;
  if (window) {
    // Let the window paint what it has pending before the capture.
    driver::WaitFor([&] { return GetUpdateRect(window, nullptr, FALSE) == 0; }, 500ms);
    UpdateWindow(window);
  }
  const driver::Capture shot = driver::Capture::Desktop();
  std::wstring path = config.screenshots + L"\\" + std::wstring(name.begin(), name.end()) + L".bmp";
  const bool saved = window ? shot.SaveBmp(path, driver::WindowRect(window)) : shot.SaveBmp(path);
  if (!saved) std::printf("(screenshot %s not saved)\n", name.c_str());
}

void Session::Start(const driver::StartOptions& options) {
  std::wstring error;
  program_ = driver::Program::Start(options, error);
  ASSERT_TRUE(program_.has_value()) << Utf8(error);
}

void Session::Start() {
  driver::StartOptions options;
  options.exe = TheConfig().exe;
  options.workingFolder = TheConfig().workFolder;
  Start(options);
}

// Runs also when a fatal failure ends the case early, so a program left open is killed rather than
// staying on into the next case. ADD_FAILURE is used because the ASSERT macros cannot stand in a
// destructor. program_ is empty if Start failed.
Session::~Session() {
  if (program_ && program_->Running()) {
    ADD_FAILURE() << "the program was still running at the end of the case; killed";
    program_->Kill();
  }
}

HWND Session::FindScreen(Form form) const {
  return program_->ScreenWithButton(TextOf(form).command1);
}

// Returns the box even when a text, the icon or the owner is wrong, so the caller can still close
// it; nullptr means that none came.
HWND Session::ExpectBox(const BoxText& expected, HWND owner, const char* shot) {
  HWND box = program_->WaitForBox();
  EXPECT_NE(box, nullptr) << "no message box appeared; expected \"" << Utf8(expected.title) << "\"";
  if (!box) return nullptr;
  const driver::BoxView view = driver::ReadBox(box);
  EXPECT_EQ(view.title, expected.title) << Utf8(view.title);
  EXPECT_EQ(view.text, expected.text) << Utf8(view.text);
  EXPECT_EQ(std::string(driver::Name(view.icon)), driver::Name(expected.icon))
      << Utf8(expected.title);
  EXPECT_EQ(view.owner, owner) << "owner of \"" << Utf8(expected.title) << "\"";
  if (shot) Screenshot(shot, box);
  return box;
}

void Session::PassOpening(bool realClicks, const char* shots) {
  for (std::size_t i = 0; i < kOpeningBoxes.size(); ++i) {
    const BoxText& expected = kOpeningBoxes[i];
    HWND box = program_->WaitForBox();
    ASSERT_NE(box, nullptr) << "opening box " << i + 1 << " did not appear";
    EXPECT_TRUE(program_->VisibleScreens().empty())
        << "a screen is visible while opening box " << i + 1 << " is open";
    if (realClicks) {
      std::string name;
      if (shots) name = std::string(shots) + "-opening-" + std::to_string(i + 1);
      box = ExpectBox(expected, nullptr, shots ? name.c_str() : nullptr);
      ASSERT_TRUE(program_->ClickOk(box)) << "opening box " << i + 1 << " did not close";
    } else {
      EXPECT_EQ(driver::TextOf(box), expected.title);
      EXPECT_EQ(driver::ChildText(box, driver::kBoxText), expected.text);
      ASSERT_TRUE(program_->DismissBox(box)) << "opening box " << i + 1 << " did not close";
    }
    // Quick answers also stop on a non-fatal failure, and HasFailure counts those recorded earlier
    // in the case.
    if (::testing::Test::HasFailure() && !realClicks) return;
  }
}

HWND Session::ExpectScreen(Form form, int day, const std::wstring& form4Label) {
  const ScreenText& text = TextOf(form);
  HWND screen = program_->WaitForLoneScreen();
  EXPECT_NE(screen, nullptr) << text.name << " is not the one visible screen";
  if (!screen) return nullptr;
  EXPECT_EQ(screen, FindScreen(form)) << "the visible screen is not " << text.name;
  const std::wstring& title = TitleFor(form, day);
  // Allows up to 2 seconds for a title that is set after the screen is shown. The wait's result is
  // dropped because the comparison below reports the text found.
  driver::WaitFor([&] { return driver::TextOf(screen) == title; }, 2s);
  EXPECT_EQ(driver::TextOf(screen), title) << text.name << " on day " << day;
  const std::wstring& label = form == Form::Form4 ? form4Label : text.label;
  EXPECT_EQ(driver::ChildText(screen, driver::kLabel1), label) << text.name;
  EXPECT_EQ(driver::ChildText(screen, driver::kCommand1), text.command1) << text.name;
  if (form == Form::Form4) {
    EXPECT_EQ(driver::ChildText(screen, driver::kCommand2), text.command2) << text.name;
  }
  return screen;
}

// Waits for this screen to hide, not for the next one to come up; ExpectScreen does that part.
void Session::Forward(Form form) {
  HWND screen = FindScreen(form);
  ASSERT_TRUE(driver::IsShown(screen)) << TextOf(form).name << " is not visible";
  driver::ClickWindow(driver::Child(screen, driver::kCommand1));
  ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(screen); }, 5s))
      << TextOf(form).name << " did not go on after a click on its button";
}

HWND Session::WalkToQuestion(int day, const std::wstring& form4Label) {
  for (Form form : {Form::Form1, Form::Form2, Form::Form3}) {
    EXPECT_NE(ExpectScreen(form, day), nullptr);
    Forward(form);
    if (::testing::Test::HasFatalFailure()) return nullptr;
  }
  return ExpectScreen(Form::Form4, day, form4Label);
}

void Session::OnEachScreen(const std::function<void(HWND screen, Form form)>& check) {
  for (Form form : kShowDay) {
    SCOPED_TRACE(TextOf(form).name);
    HWND screen = ExpectScreen(form, 0);
    ASSERT_NE(screen, nullptr);
    check(screen, form);
    // A fatal failure inside `check` returns from `check` alone, so it has to be looked up here to
    // stop the walk. Form4 is left up for the caller to answer or close.
    if (::testing::Test::HasFatalFailure()) return;
    if (form != Form::Form4) {
      ASSERT_NO_FATAL_FAILURE(Forward(form));
    }
  }
}

void Session::AnswerYes(int nextDay, bool realClicks) {
  HWND form4 = FindScreen(Form::Form4);
  ASSERT_TRUE(driver::IsShown(form4));
  HWND yes = driver::Child(form4, driver::kCommand1);
  if (realClicks) {
    driver::ClickWindow(yes);
  } else {
    // Posted, not sent: SendMessage would return only after the click was handled, and this thread
    // could not answer a box opened during that handling.
    PostMessageW(yes, BM_CLICK, 0, 0);
  }
  ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(form4); }, 5s))
      << "Form4 stayed up after yes";
  ASSERT_NO_FATAL_FAILURE(PassOpening(realClicks));
  // The quick way ignores nextDay and does not wait for the next Form1, so its caller has to.
  if (realClicks) {
    EXPECT_NE(ExpectScreen(Form::Form1, nextDay), nullptr);
  }
}

void Session::StartAtForm1() {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(PassOpening());
  ASSERT_NE(ExpectScreen(Form::Form1, 0), nullptr);
}

HWND Session::ReachScreen(Form form) {
  for (Form f : kShowDay) {
    // Stops before clicking the wanted screen: Form3 takes clicks on Form1 and Form2, Form1 takes
    // none.
    if (f == form) break;
    Forward(f);
    if (::testing::Test::HasFatalFailure()) return nullptr;
  }
  return ExpectScreen(form, 0);
}

// Each pass is one day: for day 2 it walks days 0, 1 and 2, with a yes after the first two. From
// kFriday on, Form4 is expected to show the next-week text. `day` must not be negative, as the
// loop ends only on reaching it or on a failure, and it needs an entry in the title tables.
HWND Session::ReachQuestionOf(int day) {
  for (int d = 0;; ++d) {
    const std::wstring& label = d >= kFriday ? kNextWeekText : kTomorrowText;
    HWND form4 = WalkToQuestion(d, label);
    if (d == day || !form4 || ::testing::Test::HasFatalFailure()) return form4;
    AnswerYes(d + 1);
    if (::testing::Test::HasFatalFailure()) return nullptr;
  }
}

HWND Session::ReachWarning(HWND* form4) {
  HWND question = WalkToQuestion(0);
  // Set before the check, so after a failed walk the caller's handle is nullptr too.
  if (form4) *form4 = question;
  if (!question) return nullptr;
  driver::ClickWindow(driver::Child(question, driver::kCommand2));
  return ExpectBox(kWarningBox, question);
}

HWND Session::ReachApology() {
  HWND warning = ReachWarning();
  if (!warning) return nullptr;
  EXPECT_TRUE(program_->DismissBox(warning)) << "the warning did not close";
  return ExpectBox(kClosingBoxes[0], nullptr);
}

void Session::CloseVisibleScreen() {
  HWND screen = program_->WaitForLoneScreen();
  ASSERT_NE(screen, nullptr);
  driver::RequestClose(screen);
  ExpectEnd();
}

void Session::ExpectEnd(driver::Millis timeout) {
  DWORD code = 0;
  ASSERT_TRUE(program_->WaitForExit(timeout, code)) << "the program did not end";
  EXPECT_EQ(code, 0u) << "exit code";
  EXPECT_TRUE(program_->Windows().empty()) << "a window of the program is left";
}

}  // namespace e2e
