// What any other program on the desktop may send or post the show's screens and their
// controls, with no pointer in it (a DPI change's rectangle written into the program's own
// memory): the controls refuse to close or to take a system command, the screens take only
// what their frames offer, a DPI change the window's own DPI does not confirm is read for
// nothing, and the show plays on to the apology and the credits. What happened is read
// after the program has handled every message (Settled), never after a wait.
#include <random>
#include <sstream>

#include "Outside.h"
#include "Session.h"

namespace e2e {
namespace {

struct WindowState {
  driver::Rect frame;
  bool shown, minimized, maximized;
  bool operator==(const WindowState&) const = default;
};

WindowState StateOf(HWND window) {
  return {driver::WindowRect(window), driver::IsShown(window), IsIconic(window) != FALSE,
          IsZoomed(window) != FALSE};
}

std::string Describe(const WindowState& state) {
  std::ostringstream text;
  text << "(" << state.frame.left << "," << state.frame.top << ")-(" << state.frame.right << ","
       << state.frame.bottom << ")" << (state.shown ? " shown" : " hidden")
       << (state.minimized ? " minimized" : "") << (state.maximized ? " maximized" : "");
  return text.str();
}

// Each system command, posted to each window, leaves it as it was and in no modal loop.
void ExpectRefused(const std::vector<HWND>& windows,
                   std::initializer_list<std::pair<WPARAM, const char*>> commands) {
  for (const auto& [command, name] : commands) {
    for (HWND window : windows) {
      const WindowState before = StateOf(window);
      ASSERT_TRUE(PostMessageW(window, WM_SYSCOMMAND, command, 0));
      ASSERT_TRUE(Settled(window)) << "the program hangs after " << name;
      EXPECT_EQ(Describe(StateOf(window)), Describe(before))
          << name << " to " << driver::Utf8(driver::ClassOf(window)) << " " << GetDlgCtrlID(window);
      EXPECT_FALSE(InModalLoop(window)) << name << " started a move, a size or a menu";
    }
  }
}

std::vector<HWND> ControlsOf(HWND screen) {
  return {driver::Child(screen, driver::kImage1), driver::Child(screen, driver::kLabel1),
          driver::Child(screen, driver::kCommand1)};
}

TEST(OutsideCommands, ACloseToTheControlsOfForm1LeavesThemThere) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.FindScreen(Form::Form1);
  const std::vector<HWND> controls = ControlsOf(form1);
  for (HWND control : controls) ASSERT_TRUE(PostMessageW(control, WM_CLOSE, 0, 0));
  ASSERT_TRUE(Settled(form1));
  for (HWND control : controls)
    EXPECT_TRUE(driver::IsShown(control)) << "control " << GetDlgCtrlID(control) << " closed";
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form1));
  EXPECT_NE(show.ExpectScreen(Form::Form2, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

TEST(OutsideCommands, ControlsTakeNoSystemCommandAndForm1GoesOnAfterThem) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.FindScreen(Form::Form1);
  ASSERT_NO_FATAL_FAILURE(ExpectRefused(ControlsOf(form1), {{SC_MINIMIZE, "SC_MINIMIZE"},
                                                            {SC_MAXIMIZE, "SC_MAXIMIZE"},
                                                            {SC_CLOSE, "SC_CLOSE"},
                                                            {SC_SIZE, "SC_SIZE"},
                                                            {SC_MOVE, "SC_MOVE"}}));
  EXPECT_TRUE(driver::IsShown(form1)) << "a control's close reached Form1";
  // The button still presses, with the mouse.
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form1));
  EXPECT_NE(show.ExpectScreen(Form::Form2, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

// The keys a person presses on a focused button still reach its screen: Alt+Space opens
// the window menu, Esc closes it, and Alt+F4 asks the screen to close, which ends the show
// from Form1.
TEST(OutsideCommands, AltSpaceAndAltF4OnAFocusedButtonStillReachTheScreen) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.FindScreen(Form::Form1);
  ASSERT_TRUE(driver::BringToFront(form1));
  ASSERT_EQ(driver::FocusOf(form1), driver::Child(form1, driver::kCommand1));
  driver::PressKeys({VK_MENU, VK_SPACE});
  GUITHREADINFO info{};
  EXPECT_TRUE(driver::WaitFor([&] { return InModalLoop(form1, &info); }, 3s))
      << "Alt+Space opened no window menu";
  EXPECT_EQ(info.hwndMenuOwner, form1);
  EXPECT_TRUE(driver::WaitFor(
      [&] {
        if (!InModalLoop(form1)) return true;
        driver::PressKey(VK_ESCAPE);
        return Settled(form1) && !InModalLoop(form1);
      },
      3s))
      << "Esc left the window menu open";
  ASSERT_TRUE(Settled(form1));
  EXPECT_TRUE(driver::IsShown(form1));
  driver::PressKeys({VK_MENU, VK_F4});
  show.ExpectEnd();
}

TEST(OutsideCommands, ScreensTakeNoMaximizeMinimizeSizeOrRestoreNorTheBlackScreenAMove) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form1 = show.FindScreen(Form::Form1);
  HWND form2 = show.ReachScreen(Form::Form2);
  ASSERT_NE(form2, nullptr);
  // The screen in front, and one hidden behind it that a restore would show.
  ASSERT_NO_FATAL_FAILURE(ExpectRefused({form2, form1}, {{SC_MAXIMIZE, "SC_MAXIMIZE"},
                                                         {SC_MINIMIZE, "SC_MINIMIZE"},
                                                         {SC_SIZE, "SC_SIZE"},
                                                         {SC_RESTORE, "SC_RESTORE"},
                                                         {SC_MAXIMIZE | HTCAPTION, "SC_MAXIMIZE+2"},
                                                         {SC_HOTKEY, "SC_HOTKEY"}}));
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form2));
  ASSERT_NE(show.ExpectScreen(Form::Form3, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form3));
  HWND form4 = show.ExpectScreen(Form::Form4, 0);
  ASSERT_NE(form4, nullptr);
  driver::ClickWindow(driver::Child(form4, driver::kCommand2));
  HWND warning = show.ExpectBox(kWarningBox, form4);
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(show.program().DismissBox(warning));
  HWND form5 = show.program().WaitForShownScreen(L"Form5", 2s);
  ASSERT_NE(form5, nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectRefused({form5}, {{SC_MOVE, "SC_MOVE"},
                                                  {SC_KEYMENU, "SC_KEYMENU"},
                                                  {SC_MAXIMIZE, "SC_MAXIMIZE"},
                                                  {SC_MINIMIZE, "SC_MINIMIZE"},
                                                  {SC_SIZE, "SC_SIZE"}}));
  for (const BoxText& expected : kClosingBoxes) {
    HWND box = show.ExpectBox(expected, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(show.program().DismissBox(box));
  }
  show.ExpectEnd();
}

TEST(OutsideCommands, ADpiChangeTheWindowsOwnDpiDoesNotConfirmIsReadForNothing) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form2 = show.ReachScreen(Form::Form2);
  ASSERT_NE(form2, nullptr);
  const UINT dpi = driver::DpiOf(form2);
  const UINT other = dpi == 96 ? 120 : 96;
  const driver::Rect frame = driver::WindowRect(form2);
  const SIZE client = driver::ClientSize(form2);
  const struct {
    const char* what;
    UINT dpi;
    LPARAM lParam;  // posted with this where the rectangle's address goes; 0: sent with one
  } cases[] = {
      {"posted for its own DPI with 0x1234 for the rectangle", dpi, 0x1234},
      {"posted for another DPI with 0x10 for the rectangle", other, 0x10},
      {"posted for another DPI with an address high in memory", other,
       static_cast<LPARAM>(~static_cast<ULONG_PTR>(0) - 0xFFF)},
      {"sent for another DPI with a real rectangle elsewhere", other, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.lParam) {
      ASSERT_TRUE(PostMessageW(form2, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), c.lParam));
    } else {
      const driver::Rect elsewhere{frame.left + 40, frame.top + 30, frame.right + 100,
                                   frame.bottom + 80};
      ASSERT_TRUE(show.program().SendDpiChanged(form2, c.dpi, elsewhere));
    }
    ASSERT_TRUE(Settled(form2));
    ASSERT_TRUE(show.program().Running()) << "the program ended";
    EXPECT_TRUE(show.program().Boxes().empty()) << "a box (the fatal report?) opened";
    EXPECT_EQ(driver::WindowRect(form2), frame) << "Form2 moved or changed its size";
    const SIZE now = driver::ClientSize(form2);
    EXPECT_EQ(std::pair(now.cx, now.cy), std::pair(client.cx, client.cy));
    EXPECT_EQ(driver::DpiOf(form2), dpi);
  }
  ASSERT_NO_FATAL_FAILURE(show.Forward(Form::Form2));
  EXPECT_NE(show.ExpectScreen(Form::Form3, 0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

}  // namespace
}  // namespace e2e
