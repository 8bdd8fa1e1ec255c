#include "XFocus.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace driver {

namespace {

// Runs `command` in the system's shell (under Wine, a program of the system, with no handle
// to wait on), its standard output written to a file that appears whole once it is done; returns
// that output, or nothing when no file came within `timeout`.
std::string SystemOutput(const std::string& command, Millis timeout) {
  static unsigned serial = 0;
  const std::string name = "/tmp/ponyara-driver-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(++serial);
  std::wstring line = L"/bin/sh -c \"";
  const std::string script =
      command + " >" + name + ".part 2>/dev/null; mv " + name + ".part " + name;
  line.append(script.begin(), script.end());
  line += L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    return {};
  if (started.hThread) CloseHandle(started.hThread);
  if (started.hProcess) CloseHandle(started.hProcess);
  std::wstring path = L"Z:";
  for (const char c : name) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  std::string output;
  WaitFor(
      [&] {
        const Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        char buffer[512];
        DWORD read = 0;
        while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read)
          output.append(buffer, read);
        return true;
      },
      timeout);
  DeleteFileW(path.c_str());
  return output;
}

}  // namespace

unsigned long XWindowOf(HWND topLevel) {
  return static_cast<unsigned long>(
      reinterpret_cast<ULONG_PTR>(GetPropW(topLevel, L"__wine_x11_whole_window")));
}

bool UnderWindowManager() {
  static const bool managed = [] {
    const bool found = SystemOutput("xprop -root _NET_SUPPORTING_WM_CHECK", 3s).find("window id") !=
                       std::string::npos;
    if (found) std::printf("(an X window manager runs: clicks wait for the focus it hands over)\n");
    return found;
  }();
  return managed;
}

unsigned long XFocus(Millis timeout) {
  const std::string output = SystemOutput("xdotool getwindowfocus -f", timeout);
  return std::strtoul(output.c_str(), nullptr, 10);
}

}  // namespace driver
