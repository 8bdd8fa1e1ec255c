// A few hundred messages from other programs, drawn at random in numbered sequences that
// replay alike, to every screen and control of the show while it plays: settings, display,
// theme, colour, font and time changes, activation and focus, size, move, show, enable,
// commands of any id, every system command, timers of any id, keys, the mouse, end-session
// queries, power, input language and DPI changes with real rectangles. None holds a
// pointer. After them the show still plays to the apology and the credits and ends with
// exit code 0. A failure prints its sequence's number and its messages.
//
// Left out, as the show means them, or as no program survives them:
// - close requests to a screen (WM_CLOSE, SC_CLOSE, Alt+F4) and WM_ENDSESSION with TRUE:
//   they end the show, as they should, before its ending;
// - the message boxes, which are the system's: under Wine SC_SIZE or SC_MINIMIZE leaves a
//   plain program's box button dead, and 0xF141 opens Wine's About box and blocks;
// - WM_SETREDRAW, WM_NCDESTROY and messages whose parameters are pointers.
// A move, a size or a menu any message starts (SC_MOVE and the window menu are the
// screens' own, Alt alone opens the menu) is ended as a person would, by Esc.
#include <algorithm>
#include <array>
#include <random>
#include <sstream>

#include "Outside.h"
#include "Session.h"

namespace e2e {
namespace {

struct Message {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool posted;
  UINT dpi = 0;  // a DPI change sent with a rectangle near the window's own
};

constexpr WPARAM kSystemCommands[] = {
    SC_SIZE,       SC_MOVE,         SC_MINIMIZE,    SC_MAXIMIZE,   SC_NEXTWINDOW,
    SC_PREVWINDOW, SC_VSCROLL,      SC_HSCROLL,     SC_MOUSEMENU,  SC_KEYMENU,
    SC_ARRANGE,    SC_RESTORE,      SC_TASKLIST,    SC_SCREENSAVE, SC_HOTKEY,
    SC_DEFAULT,    SC_MONITORPOWER, SC_CONTEXTHELP, 0xF141,        SC_CLOSE,
};

class Fuzz {
 public:
  explicit Fuzz(unsigned sequence) : random_(sequence) {}

  // One message for `target`, a screen if `screen`.
  Message Pick(bool screen) {
    for (;;) {
      Message m = Any();
      const bool closes = m.message == WM_CLOSE ||
                          (m.message == WM_SYSCOMMAND && (m.wParam & 0xFFF0) == SC_CLOSE) ||
                          (m.message == WM_SYSKEYDOWN && m.wParam == VK_F4);
      if (screen && closes) continue;
      if (!screen && m.message == WM_SYSKEYDOWN && m.wParam == VK_F4) continue;
      if (!screen && m.dpi) continue;
      return m;
    }
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  LPARAM Point() { return MAKELPARAM(Below(400), Below(300)); }
  bool Coin() { return Below(2) == 1; }

  Message Any() {
    const bool post = Coin();
    switch (Below(24)) {
      case 0:
        return {"WM_SETTINGCHANGE", WM_SETTINGCHANGE,
                static_cast<WPARAM>(std::array{0, SPI_SETWORKAREA, SPI_SETNONCLIENTMETRICS,
                                               SPI_SETICONTITLELOGFONT}[Below(4)]),
                0, post};
      case 1:
        return {"WM_DISPLAYCHANGE", WM_DISPLAYCHANGE, 32,
                MAKELPARAM(640 + Below(2000), 480 + Below(1200)), post};
      case 2:
        return {"WM_THEMECHANGED", WM_THEMECHANGED, 0, 0, post};
      case 3:
        return {"WM_SYSCOLORCHANGE", WM_SYSCOLORCHANGE, 0, 0, post};
      case 4:
        return {"WM_FONTCHANGE", WM_FONTCHANGE, 0, 0, post};
      case 5:
        return {"WM_TIMECHANGE", WM_TIMECHANGE, 0, 0, post};
      case 6:
        return {"WM_ACTIVATE", WM_ACTIVATE, static_cast<WPARAM>(Below(3)), 0, post};
      case 7:
        return Coin()
                   ? Message{"WM_ACTIVATEAPP", WM_ACTIVATEAPP, static_cast<WPARAM>(Coin()), 0, post}
                   : Message{"WM_NCACTIVATE", WM_NCACTIVATE, static_cast<WPARAM>(Coin()), 0, post};
      case 8:
        return Coin() ? Message{"WM_SETFOCUS", WM_SETFOCUS, 0, 0, post}
                      : Message{"WM_KILLFOCUS", WM_KILLFOCUS, 0, 0, post};
      case 9:
        return {"WM_SIZE", WM_SIZE, static_cast<WPARAM>(Below(5)), Point(), post};
      case 10:
        return {"WM_MOVE", WM_MOVE, 0, Point(), post};
      case 11:
        return {"WM_SHOWWINDOW", WM_SHOWWINDOW, static_cast<WPARAM>(Coin()), Below(5), post};
      case 12:
        return {"WM_ENABLE", WM_ENABLE, static_cast<WPARAM>(Coin()), 0, post};
      case 13:
        return {"WM_COMMAND", WM_COMMAND, static_cast<WPARAM>(Below(0x10000)), 0, post};
      case 14:
        return {"WM_SYSCOMMAND", WM_SYSCOMMAND,
                kSystemCommands[Below(std::size(kSystemCommands))] | Below(16), 0, post};
      case 15:
        return {"WM_TIMER", WM_TIMER, static_cast<WPARAM>(Coin() ? Below(8) : Below(0x10000)), 0,
                post};
      case 16: {
        static constexpr UINT kKeys[] = {WM_KEYDOWN,    WM_KEYUP,    WM_CHAR,
                                         WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR};
        static constexpr const char* kNames[] = {"WM_KEYDOWN",    "WM_KEYUP",    "WM_CHAR",
                                                 "WM_SYSKEYDOWN", "WM_SYSKEYUP", "WM_SYSCHAR"};
        const int which = Below(6);
        const LPARAM flags =
            (which >= 3 ? 1 << 29 : 0) | ((which == 1 || which == 4) ? 3u << 30 : 0);
        return {kNames[which], kKeys[which], static_cast<WPARAM>(1 + Below(254)), 1 | flags, post};
      }
      case 17: {
        static constexpr UINT kMouse[] = {WM_MOUSEMOVE,     WM_LBUTTONDOWN, WM_LBUTTONUP,
                                          WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                                          WM_MOUSEHOVER,    WM_MOUSELEAVE,  WM_MOUSEWHEEL};
        static constexpr const char* kNames[] = {
            "WM_MOUSEMOVE", "WM_LBUTTONDOWN", "WM_LBUTTONUP",  "WM_LBUTTONDBLCLK", "WM_RBUTTONDOWN",
            "WM_RBUTTONUP", "WM_MOUSEHOVER",  "WM_MOUSELEAVE", "WM_MOUSEWHEEL"};
        const int which = Below(9);
        return {kNames[which], kMouse[which], which == 8 ? MAKEWPARAM(0, 120) : 0, Point(), post};
      }
      case 18:
        return Coin() ? Message{"WM_QUERYENDSESSION", WM_QUERYENDSESSION, 0,
                                Coin() ? ENDSESSION_LOGOFF : 0, false}
                      : Message{"WM_ENDSESSION(FALSE)", WM_ENDSESSION, FALSE, 0, post};
      case 19:
        return {"WM_POWERBROADCAST", WM_POWERBROADCAST,
                static_cast<WPARAM>(std::array{PBT_APMSUSPEND, PBT_APMRESUMESUSPEND,
                                               PBT_APMPOWERSTATUSCHANGE,
                                               PBT_APMRESUMEAUTOMATIC}[Below(4)]),
                0, post};
      case 20:
        return Coin() ? Message{"WM_INPUTLANGCHANGEREQUEST", WM_INPUTLANGCHANGEREQUEST, 0,
                                0x04090409, post}
                      : Message{"WM_INPUTLANGCHANGE", WM_INPUTLANGCHANGE, 0, 0x04110411, post};
      case 21: {
        const UINT dpi = std::array{96u, 120u, 144u, 192u}[Below(4)];
        return {"WM_DPICHANGED", WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0, false, dpi};
      }
      case 22:
        return {"WM_CANCELMODE", WM_CANCELMODE, 0, 0, post};
      default:
        return {"WM_CLOSE", WM_CLOSE, 0, 0, post};
    }
  }

  std::mt19937 random_;
};

// Every screen of the program, hidden ones included, and every control of each.
std::vector<HWND> Targets(const driver::Program& program) {
  std::vector<HWND> targets;
  for (HWND screen : program.Screens()) {
    targets.push_back(screen);
    for (HWND child = GetWindow(screen, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      targets.push_back(child);
  }
  return targets;
}

// Ends a move, a size or a menu that a message started, with Esc as a person would.
void EndModalLoop(HWND any) {
  GUITHREADINFO info{};
  for (int tries = 0; tries < 5; ++tries) {
    if (!InModalLoop(any, &info)) return;
    HWND at = info.hwndMoveSize    ? info.hwndMoveSize
              : info.hwndMenuOwner ? info.hwndMenuOwner
                                   : info.hwndActive;
    PostMessageW(at, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(at, WM_KEYUP, VK_ESCAPE, 1 | (3u << 30));
    Settled(any);
  }
}

class OutsideMessages : public testing::TestWithParam<unsigned> {};

TEST_P(OutsideMessages, LeaveTheShowPlayingToTheApologyAndTheCredits) {
  const unsigned sequence = GetParam();
  Fuzz fuzz(sequence);
  std::vector<std::string> sent;
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  driver::Program& program = show.program();

  // `count` messages to random targets; fails when the program stops answering or ends.
  const auto send = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const std::vector<HWND> targets = Targets(program);
      if (targets.empty()) return;
      HWND target = targets[static_cast<std::size_t>(fuzz.Below(static_cast<int>(targets.size())))];
      const bool isScreen = GetParent(target) == nullptr;
      const Message m = fuzz.Pick(isScreen);
      std::ostringstream line;
      line << (m.posted ? "post " : "send ") << m.name << " 0x" << std::hex << m.wParam << " 0x"
           << m.lParam << std::dec << " to " << driver::Utf8(driver::ClassOf(target)) << " "
           << (isScreen ? driver::Utf8(driver::TextOf(target))
                        : std::to_string(GetDlgCtrlID(target)));
      sent.push_back(line.str());
      if (m.dpi) {
        const driver::Rect frame = driver::WindowRect(target);
        program.SendDpiChanged(target, m.dpi,
                               {frame.left + 10, frame.top + 10,
                                frame.left + 10 + frame.width() * static_cast<int>(m.dpi) / 96,
                                frame.top + 10 + frame.height() * static_cast<int>(m.dpi) / 96});
      } else if (m.posted) {
        PostMessageW(target, m.message, m.wParam, m.lParam);
      } else {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(target, m.message, m.wParam, m.lParam, SMTO_ABORTIFHUNG, 2000,
                            &ignored);
      }
      if (!program.Running()) break;
      EndModalLoop(target);
      if (!Settled(target) && program.Running()) {
        ADD_FAILURE() << "the program stopped answering";
        return;
      }
    }
  };

  // The boxes the show has; any other is a failure's report.
  const auto known = [](const driver::BoxView& view) {
    std::vector<BoxText> all = kOpeningBoxes;
    all.push_back(kWarningBox);
    all.insert(all.end(), kClosingBoxes.begin(), kClosingBoxes.end());
    for (const BoxText& box : all)
      if (box.title == view.title && box.text == view.text) return true;
    return false;
  };

  bool apology = false, credits = false;
  std::vector<HWND> fuzzed;
  const auto deadline = std::chrono::steady_clock::now() + 150s;
  while (program.Running() && std::chrono::steady_clock::now() < deadline && !HasFailure()) {
    if (HWND box = program.WaitForBox(0ms)) {
      const driver::BoxView view = driver::ReadBox(box);
      EXPECT_TRUE(known(view)) << "a box no show has: " << driver::Utf8(view.title) << ": "
                               << driver::Utf8(view.text);
      apology =
          apology || (view.title == kClosingBoxes[0].title && view.text == kClosingBoxes[0].text);
      credits =
          credits || (view.title == kClosingBoxes[1].title && view.text == kClosingBoxes[1].text);
      program.DismissBox(box, 2s);
      continue;
    }
    // The black screen covers Form4, which may stay shown under it.
    HWND screen = program.WaitForShownScreen(L"Form5", 0ms);
    if (!screen) screen = program.TheVisibleScreen();
    if (!screen) {
      driver::WaitFor(
          [&] {
            return program.TheVisibleScreen() || !program.Boxes().empty() || !program.Running();
          },
          2s);
      continue;
    }
    // Each screen of the day and the black screen get their share once.
    if (std::find(fuzzed.begin(), fuzzed.end(), screen) == fuzzed.end()) {
      fuzzed.push_back(screen);
      send(driver::TextOf(screen) == L"Form5" ? 40 : 100);
      continue;
    }
    if (driver::TextOf(screen) == L"Form5") {
      driver::WaitFor([&] { return !driver::IsShown(screen); }, 5s);
    } else if (screen == show.FindScreen(Form::Form4)) {
      driver::ClickWindow(driver::Child(screen, driver::kCommand2));
      driver::WaitFor([&] { return !program.Boxes().empty(); }, 5s);
    } else {
      driver::ClickWindow(driver::Child(screen, driver::kCommand1));
      driver::WaitFor([&] { return !driver::IsShown(screen); }, 5s);
    }
  }
  DWORD code = 1;
  EXPECT_TRUE(program.WaitForExit(5s, code)) << "the program did not end";
  EXPECT_EQ(code, 0u) << "exit code";
  EXPECT_TRUE(apology) << "no apology";
  EXPECT_TRUE(credits) << "no credits";
  if (HasFailure()) {
    std::ostringstream all;
    for (const std::string& line : sent) all << "  " << line << "\n";
    ADD_FAILURE() << "sequence " << sequence << ", " << sent.size() << " messages:\n" << all.str();
  } else {
    Report("outside messages, sequence " + std::to_string(sequence) + ": " +
           std::to_string(sent.size()) + " sent, the show played to its end");
  }
}

INSTANTIATE_TEST_SUITE_P(OutsideSequence, OutsideMessages, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace e2e
