#include "Process.h"

#include <algorithm>
#include <string_view>

#include "Input.h"
#include "WindowQuery.h"
#include "XFocus.h"

namespace driver {

std::optional<Program> Program::Start(const StartOptions& options, std::wstring& error) {
  Program program;
  program.job_ = Handle(CreateJobObjectW(nullptr, nullptr));
  if (!program.job_) {
    error = L"CreateJobObject: " + ErrorText(GetLastError());
    return std::nullopt;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  // With this limit, closing the last handle to the job ends the processes in it, even if the
  // driver itself dies without running destructors.
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(program.job_.get(), JobObjectExtendedLimitInformation, &limits,
                               sizeof(limits))) {
    error = L"SetInformationJobObject: " + ErrorText(GetLastError());
    return std::nullopt;
  }

  // Quoted so that a path with spaces stays one argument; kept in a string of its own because
  // CreateProcessW needs a command line it may write to.
  std::wstring commandLine = L"\"" + options.exe + L"\"";
  std::wstring folder = options.workingFolder;
  if (folder.empty()) {
    // "C:\app\ponyara.exe" gives "C:\app". A bare file name leaves the folder empty, and the
    // process then starts in the driver's current folder.
    const auto slash = options.exe.find_last_of(L"\\/");
    if (slash != std::wstring::npos) folder = options.exe.substr(0, slash);
  }

  std::wstring environment;
  if (!options.environment.empty()) {
    // An entry given replaces the inherited one of the same name: Wine, like Windows, reads
    // the first of two.
    const auto nameOf = [](std::wstring_view entry) {
      // Names are compared in upper case, since Windows ignores their case. The search for '='
      // starts at index 1 because inherited entries such as "=C:=C:\work" begin with one: that
      // name is "=C:", not an empty string.
      std::wstring name(entry.substr(0, entry.find(L'=', 1)));
      for (auto& c : name) c = static_cast<wchar_t>(towupper(c));
      return name;
    };
    std::vector<std::wstring> replaced;
    for (const auto& entry : options.environment) replaced.push_back(nameOf(entry));
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* p = block; p && *p; p += wcslen(p) + 1) {
      if (std::find(replaced.begin(), replaced.end(), nameOf(p)) == replaced.end())
        environment.append(p).push_back(0);
    }
    if (block) FreeEnvironmentStringsW(block);
    for (const auto& entry : options.environment) environment.append(entry).push_back(0);
    // The block is a run of zero-terminated entries closed by one more zero. With no entries given
    // the string stays empty, and CreateProcessW gets nullptr, which means the driver's own
    // environment.
    environment.push_back(0);
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  // Suspended, so that the process is in the job before it runs any code and whatever it starts
  // later falls under the job too. The Unicode flag is needed because the environment block holds
  // wide characters.
  const DWORD flags = CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT;
  if (!CreateProcessW(options.exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags,
                      environment.empty() ? nullptr : environment.data(),
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    error = L"CreateProcess " + options.exe + L": " + ErrorText(GetLastError());
    return std::nullopt;
  }
  program.process_ = Handle(info.hProcess);
  Handle thread(info.hThread);
  program.pid_ = info.dwProcessId;
  if (!AssignProcessToJobObject(program.job_.get(), info.hProcess)) {
    error = L"AssignProcessToJobObject: " + ErrorText(GetLastError());
    // The process is not in the job here, so closing the job would not end it; it is terminated
    // directly.
    TerminateProcess(info.hProcess, 1);
    return std::nullopt;
  }
  // ResumeThread returns the previous suspend count, so only -1 means failure. On that path the
  // destructor of `program` kills the process, still suspended.
  if (ResumeThread(thread.get()) == static_cast<DWORD>(-1)) {
    error = L"ResumeThread: " + ErrorText(GetLastError());
    return std::nullopt;
  }
  return program;
}

Program::~Program() {
  if (process_) Kill();
}

void Program::Kill() {
  if (!process_) return;
  if (Running()) {
    // The job takes the child processes along; the direct call after it covers the process itself.
    // Termination is asynchronous, hence the wait of at most five seconds.
    if (job_) TerminateJobObject(job_.get(), 1);
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), 5000);
  }
}

std::vector<HWND> Program::Windows() const {
  struct Search {
    DWORD pid;
    std::vector<HWND> found;
  } search{pid_, {}};
  // The callback captures nothing, as a plain function pointer must, so the search state travels
  // through the LPARAM. Returning TRUE keeps the enumeration going.
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s->pid) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> Program::Screens() const {
  std::vector<HWND> screens;
  for (HWND w : Windows())
    if (ClassOf(w) == kScreenClass) screens.push_back(w);
  return screens;
}

std::vector<HWND> Program::VisibleScreens() const {
  std::vector<HWND> screens;
  for (HWND w : Screens())
    if (IsWindowVisible(w)) screens.push_back(w);
  return screens;
}

std::vector<HWND> Program::Boxes() const {
  std::vector<HWND> boxes;
  for (HWND w : Windows())
    if (IsWindowVisible(w) && ClassOf(w) == kBoxClass) boxes.push_back(w);
  return boxes;
}

HWND Program::TheVisibleScreen() const {
  const auto screens = VisibleScreens();
  // Two visible screens give nullptr just as none does, so a caller never acts on an arbitrary one
  // of several.
  return screens.size() == 1 ? screens.front() : nullptr;
}

HWND Program::ScreenWithButton(const std::wstring& caption) const {
  for (HWND w : Screens())
    if (ChildText(w, kCommand1) == caption) return w;
  return nullptr;
}

HWND Program::ScreenTitled(const std::wstring& title) const {
  for (HWND w : Screens())
    if (TextOf(w) == title) return w;
  return nullptr;
}

HWND Program::WaitForShownScreen(const std::wstring& title, Millis timeout) const {
  HWND shown = nullptr;
  WaitFor(
      [&] {
        for (HWND w : VisibleScreens())
          if (TextOf(w) == title) shown = w;
        return shown != nullptr;
      },
      timeout);
  return shown;
}

HWND Program::WaitForBox(Millis timeout) const {
  HWND box = nullptr;
  WaitFor(
      [&] {
        const auto boxes = Boxes();
        box = boxes.empty() ? nullptr : boxes.front();
        return box != nullptr || !Running();
      },
      timeout);
  // Under a window manager, shown once it has mapped the box and handed it the focus.
  if (box && UnderWindowManager()) FocusAtRest(box, timeout);
  return box;
}

HWND Program::WaitForLoneScreen(Millis timeout) const {
  HWND screen = nullptr;
  WaitFor(
      [&] {
        // An open box makes the result nullptr even if one screen is visible, so `screen` holds
        // only what the latest check found.
        screen = Boxes().empty() ? TheVisibleScreen() : nullptr;
        return screen != nullptr || !Running();
      },
      timeout);
  return screen;
}

bool Program::ClickOk(HWND box, Millis timeout) const {
  HWND ok = Child(box, kBoxOk);
  if (!ok) return false;
  ClickWindow(ok);
  return WaitFor([&] { return !IsShown(box); }, timeout);
}

bool Program::DismissBox(HWND box, Millis timeout) const {
  HWND ok = Child(box, kBoxOk);
  // This is the notification a button sends its parent when clicked. It is posted, so the driver
  // does not block while the box closes.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(kBoxOk, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
  return WaitFor([&] { return !IsShown(box); }, timeout);
}

bool Program::SendDpiChanged(HWND window, UINT dpi, const Rect& suggested) const {
  // The system does not copy the rectangle behind this message's lParam between processes, so the
  // pointer must be valid in the program's own address space.
  void* remote = VirtualAllocEx(process_.get(), nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE,
                                PAGE_READWRITE);
  if (!remote) return false;
  const RECT rect{suggested.left, suggested.top, suggested.right, suggested.bottom};
  DWORD_PTR result = 0;
  // The message goes out only if the rectangle was written. The wParam carries the DPI for both
  // axes: 144 gives 0x00900090.
  const bool sent = WriteProcessMemory(process_.get(), remote, &rect, sizeof rect, nullptr) &&
                    SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                        reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                                        kMessageTimeoutMs, &result) != 0;
  VirtualFreeEx(process_.get(), remote, 0, MEM_RELEASE);
  return sent;
}

bool Program::PostDpiChanged(HWND window, UINT dpi) const {
  return PostMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0) != FALSE;
}

bool Program::EndSession(HWND window) const {
  DWORD_PTR agreed = 0;
  // Two results matter: the call's return value tells whether the window answered in time,
  // `agreed` what it answered. A zero in either ends here, before WM_ENDSESSION.
  if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                           kMessageTimeoutMs, &agreed) ||
      !agreed)
    return false;
  // The program may end inside the call: the answer does not matter.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                      kMessageTimeoutMs, &ignored);
  return true;
}

bool Program::Running() const {
  // A zero timeout only polls: WAIT_TIMEOUT means the process handle is not signalled yet, so the
  // process still runs.
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

bool Program::WaitForExit(Millis timeout, DWORD& exitCode) const {
  if (!process_) return false;
  if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
    return false;
  // `exitCode` is written only here, so it keeps the caller's value when the wait times out.
  return GetExitCodeProcess(process_.get(), &exitCode) != 0;
}

ProcessFigures Program::Figures() const { return FiguresOf(process_.get(), Windows()); }

bool Program::Settled(Millis timeout) const {
  // Any window of the program's thread will do; one that closes meanwhile is passed over.
  const auto answers = [&] {
    for (const HWND window : Windows()) {
      if (driver::Settled(window, timeout)) return true;
      if (IsWindow(window)) return false;
    }
    return false;
  };
  // A sent message is handled as soon as the thread reads its messages, before the input
  // still queued: after the first answer, the process is waited on until it has read all
  // its input, and the second answer comes after whatever that input set off.
  if (!answers()) return false;
  WaitForInputIdle(process_.get(), static_cast<DWORD>(timeout.count()));
  return answers();
}

}  // namespace driver
