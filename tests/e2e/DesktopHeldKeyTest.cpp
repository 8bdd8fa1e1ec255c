// Alt+F4 held on a Linux desktop whose window manager takes it for its own Close (openbox's
// stock bindings, as every common desktop's): the program sees no key, only a close request
// for each of the X server's repeats, to whatever window has the focus then. The held key
// still acts once: it answers the box in front, and the next box or screen that opens under
// it stays, for a short hold and a long one.
#include <windows.h>

#include <string>

#include "HeldKey.h"
#include "Session.h"

namespace e2e {
namespace {

// Runs xdotool with `arguments` on the X keyboard after bringing `window` to the front (the
// window manager takes Alt+F4, so Wine never reports it down to this client); then waits
// until the run, `length` and well under a second more, is surely over (Wine gives no
// handle to wait on for a program of the system), and the program has handled every
// request.
void XdotoolOn(Session& show, HWND window, const std::wstring& arguments, driver::Millis length) {
  EXPECT_TRUE(driver::BringToFront(window));
  std::wstring command = L"/usr/bin/xdotool " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &started))
      << "xdotool (Debian's xdotool) could not be started";
  if (started.hThread) CloseHandle(started.hThread);
  if (started.hProcess) CloseHandle(started.hProcess);
  Sleep(static_cast<DWORD>(length.count()) + 1500);
  EXPECT_TRUE(show.program().Settled()) << "the program did not answer after alt+F4";
}

// Alt+F4 held down for `held`, as one xdotool run.
void HoldAltF4On(Session& show, HWND window, driver::Millis held) {
  XdotoolOn(show, window,
            L"keydown alt+F4 sleep " + std::to_wstring(held.count() / 1000.0) + L" keyup alt+F4",
            held);
}

constexpr driver::Millis kHolds[] = {driver::Millis{1s}, driver::Millis{3s}};

TEST(DesktopHeldKey, AltF4HeldAtTheFirstBoxAnswersThatBoxAlone) {
  for (const driver::Millis held : kHolds) {
    SCOPED_TRACE(held.count());
    Session show;
    ASSERT_NO_FATAL_FAILURE(show.Start());
    HWND first = show.program().WaitForBox();
    ASSERT_NE(first, nullptr);
    ASSERT_NO_FATAL_FAILURE(HoldAltF4On(show, first, held));
    ASSERT_TRUE(show.program().Running()) << "the program ended under Alt+F4 held at a box";
    EXPECT_FALSE(driver::IsShown(first)) << "Alt+F4 did not answer the first box";
    for (std::size_t i = 1; i < kOpeningBoxes.size(); ++i) {
      HWND box = show.program().WaitForBox(3s);
      ASSERT_NE(box, nullptr) << "opening box " << i + 1 << " is gone after one held Alt+F4";
      EXPECT_EQ(driver::TextOf(box), kOpeningBoxes[i].title);
      if (i == 1) {
        // Pressed again, once the keys are up, Alt+F4 answers the box in front.
        ASSERT_NO_FATAL_FAILURE(XdotoolOn(show, box, L"key alt+F4", driver::Millis{0}));
        EXPECT_FALSE(driver::IsShown(box)) << "Alt+F4 pressed again did not answer the box";
        continue;
      }
      ASSERT_TRUE(show.program().DismissBox(box));
    }
    EXPECT_NE(show.ExpectScreen(Form::Form1, 0), nullptr) << "Form1 went under the held key";
    ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
  }
}

// Held at the last opening box: it answers the box, and Form1, which comes under the held
// keys, stays.
TEST(DesktopHeldKey, AltF4HeldAtTheLastOpeningBoxLeavesForm1Up) {
  for (const driver::Millis held : kHolds) {
    SCOPED_TRACE(held.count());
    Session show;
    ASSERT_NO_FATAL_FAILURE(show.Start());
    for (std::size_t i = 0; i + 1 < kOpeningBoxes.size(); ++i) {
      HWND box = show.program().WaitForBox();
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(show.program().DismissBox(box));
    }
    HWND last = show.program().WaitForBox();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(driver::TextOf(last), kOpeningBoxes.back().title);
    ASSERT_NO_FATAL_FAILURE(HoldAltF4On(show, last, held));
    ASSERT_TRUE(show.program().Running()) << "the program ended under Alt+F4 held at a box";
    EXPECT_FALSE(driver::IsShown(last)) << "Alt+F4 did not answer the last box";
    EXPECT_NE(show.ExpectScreen(Form::Form1, 0), nullptr) << "Form1 went under the held key";
    ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
  }
}

TEST(DesktopHeldKey, AltF4HeldAtTheApologyLeavesTheCreditsUp) {
  for (const driver::Millis held : kHolds) {
    SCOPED_TRACE(held.count());
    Session show;
    ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
    HWND apology = show.ReachApology();
    ASSERT_NE(apology, nullptr);
    ASSERT_NO_FATAL_FAILURE(HoldAltF4On(show, apology, held));
    ASSERT_TRUE(show.program().Running()) << "the program ended under Alt+F4 held at the apology";
    EXPECT_FALSE(driver::IsShown(apology)) << "Alt+F4 did not close the apology";
    HWND credits = show.ExpectBox(kClosingBoxes[1], nullptr);
    ASSERT_NE(credits, nullptr) << "the credits went under the held Alt+F4";
    ASSERT_TRUE(show.program().DismissBox(credits));
    show.ExpectEnd();
  }
}

}  // namespace
}  // namespace e2e
