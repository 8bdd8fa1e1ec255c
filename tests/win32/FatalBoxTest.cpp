// The fatal report raised while a box is open, as a tick inside the box's loop may raise it:
// its box is a box of its own, not one more message of the box below. Alt went down while the
// box below was open and is still held as the report opens; the window manager's close
// request from that held Alt+F4 answers the box it was made for, and must leave the report
// standing, which a person then answers with its OK. The report ends its process, so a child
// of this program raises it (FatalInsideBox), and the case watches it from outside.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "FatalBox.h"
#include "Screens.h"
#include "harness/driver/Input.h"
#include "harness/driver/Process.h"
#include "toolkit/Toolkit.h"

namespace layer {
namespace {

bool IsBoxOf(HWND window, DWORD process, const wchar_t* title) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[8] = {};
  wchar_t text[64] = {};
  return owner == process && IsWindowVisible(window) && GetClassNameW(window, name, 8) > 0 &&
         std::wcscmp(name, L"#32770") == 0 && GetWindowTextW(window, text, 64) > 0 &&
         std::wcscmp(text, title) == 0;
}

struct Search {
  DWORD process;
  const wchar_t* title;
  HWND found;
};

HWND BoxOf(DWORD process, const wchar_t* title) {
  Search search{process, title, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (!IsBoxOf(window, s.process, s.title)) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The box below, by its title.
constexpr char16_t kOuterTitle[] = u"お知らせ";
const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

// The child's ticks: once its box is open, Alt goes down (the thread's key state, as Windows
// keeps it when the key is pressed) and the report is raised.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  static bool raised = false;
  if (raised || !BoxOf(GetCurrentProcessId(), Wide(kOuterTitle))) return;
  raised = true;
  BYTE keys[256] = {};
  if (!GetKeyboardState(keys)) ExitProcess(3);
  keys[VK_MENU] = keys[VK_LMENU] = 0x80;
  if (!SetKeyboardState(keys) || GetKeyState(VK_MENU) >= 0) ExitProcess(3);
  TheToolkit().fatal(toolkit::Operation::ReadMessages,
                     toolkit::Status::Failed(ERROR_ACCESS_DENIED));
}

struct Child {
  PROCESS_INFORMATION info{};
  ~Child() {
    if (info.hProcess) {
      if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 9);
      CloseHandle(info.hProcess);
      CloseHandle(info.hThread);
    }
  }
  bool running() const { return WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT; }
  DWORD exitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return code;
  }
};

// Waits, at most the guard's time, until `done` holds or the child has ended.
template <typename Done>
bool WaitUntil(const Child& child, Done done) {
  for (int waited = 0; waited < 30000; waited += 10) {
    if (done()) return true;
    if (!child.running()) return done();
    Sleep(10);
  }
  return false;
}

TEST(FatalReport, RaisedInsideABoxTakesNoCloseOfAltHeldBeforeIt) {
  wchar_t exe[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
  std::wstring command = L"\"" + std::wstring(exe) + L"\" " + std::wstring(kFatalInsideBoxFlag);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  Child child;
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &child.info));

  HWND report = nullptr;
  ASSERT_TRUE(WaitUntil(child, [&] { return (report = BoxOf(child.info.dwProcessId, L"エラー")); }))
      << "no report opened; the child ended with " << child.exitCode();
  ASSERT_TRUE(BoxOf(child.info.dwProcessId, Wide(kOuterTitle))) << "the box below is gone";

  // The close request a held Alt+F4's repeat makes, and the child's loop past it.
  ASSERT_TRUE(PostMessageW(report, WM_SYSCOMMAND, SC_CLOSE, 0));
  ASSERT_TRUE(driver::Settled(report) && child.running())
      << "the report took the close request of Alt held since before it opened (the child "
         "ended with "
      << (child.running() ? 0 : child.exitCode()) << ")";
  EXPECT_TRUE(IsWindowVisible(report));

  // Its OK, clicked.
  const HWND ok = GetDlgItem(report, IDOK);
  ASSERT_NE(ok, nullptr);
  driver::ClickWindow(ok);
  ASSERT_TRUE(WaitUntil(child, [&] { return !child.running(); })) << "the report stayed";
  EXPECT_EQ(child.exitCode(), 1u);
}

}  // namespace

int FatalInsideBox() {
  if (!SetTimer(nullptr, 0, 20, &Tick)) return 4;
  TheToolkit().messageBox(u"お知らせです。", kOuterTitle, toolkit::BoxKind::Information);
  return 2;  // the box below answered: the report never opened
}

}  // namespace layer
