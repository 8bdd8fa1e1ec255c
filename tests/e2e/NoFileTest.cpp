// A whole run (two show days, then the no ending) writes, creates and deletes no file:
// drive C: of the Wine prefix and the program's working folder are the same before and
// after, and the program's own file calls, traced by Wine, open nothing for writing.
//
// Wine writes a process's debug channels to the Unix standard error it inherited, not to
// the Windows handle it was given, so the trace lands in this client's standard error,
// which tests/e2e/run sends to the --trace file. The program gets WINEDEBUG in its own
// environment block, in place of the inherited one: Wine takes the first of two.
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

struct Entry {
  ULONGLONG size = 0;
  ULONGLONG written = 0;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::wstring, Entry>;

void Walk(const std::wstring& folder, Snapshot& out) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path = folder + L"\\" + name;
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    Entry e;
    e.size = (ULONGLONG(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    e.written = (ULONGLONG(found.ftLastWriteTime.dwHighDateTime) << 32) |
                found.ftLastWriteTime.dwLowDateTime;
    if (isFolder) e.size = 0;
    out[path] = e;
    if (isFolder && !isLink) Walk(path, out);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

Snapshot Take(const std::vector<std::wstring>& folders) {
  Snapshot s;
  for (const auto& f : folders) Walk(f, s);
  return s;
}

std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> out;
  for (const auto& [path, entry] : after) {
    auto it = before.find(path);
    if (it == before.end())
      out.push_back("created " + Utf8(path));
    else if (!(it->second == entry))
      out.push_back("changed " + Utf8(path));
  }
  for (const auto& [path, entry] : before)
    if (!after.count(path)) out.push_back("deleted " + Utf8(path));
  return out;
}

// Lines of Wine's file trace for process `pid` that open a file for writing or create
// one. Returns false when the trace holds no file call of that process at all.
bool WritesInTrace(const std::wstring& traceFile, DWORD pid, std::vector<std::string>& writes) {
  HANDLE file = CreateFileW(traceFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string text;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got) text.append(buffer, got);
  CloseHandle(file);
  char prefix[16];
  std::snprintf(prefix, sizeof(prefix), "%04lx:", static_cast<unsigned long>(pid));
  bool seen = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0 || line.find("NtCreateFile") == std::string::npos) continue;
    seen = true;
    const auto field = [&](const char* name) -> unsigned long {
      const auto at = line.find(name);
      return at == std::string::npos
                 ? 0
                 : std::strtoul(line.c_str() + at + std::strlen(name), nullptr, 16);
    };
    const unsigned long access = field("access=");
    const unsigned long disposition = field("disp=");
    constexpr unsigned long kWriting =
        GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA | DELETE;
    // Dispositions other than FILE_OPEN (1) may create or overwrite.
    if ((access & kWriting) || (disposition != 1 && line.find("disp=") != std::string::npos))
      writes.push_back(line);
  }
  return seen;
}

TEST(NoFile, AWholeRunWritesNoFile) {
  const Config& config = TheConfig();
  std::vector<std::wstring> watched = {L"C:"};
  if (!config.workFolder.empty()) watched.push_back(config.workFolder);
  const Snapshot before = Take(watched);

  driver::StartOptions options;
  options.exe = config.exe;
  options.workingFolder = config.workFolder;
  if (!config.traceFile.empty()) options.environment.push_back(L"WINEDEBUG=+pid,+file");
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start(options));
  ASSERT_NO_FATAL_FAILURE(show.PassOpening(false));
  ASSERT_NE(show.WalkToQuestion(0), nullptr);
  ASSERT_NO_FATAL_FAILURE(show.AnswerYes(1, false));
  HWND form4 = show.WalkToQuestion(1);
  ASSERT_NE(form4, nullptr);
  driver::ClickWindow(driver::Child(form4, driver::kCommand2));
  for (int i = 0; i < 3; ++i) {  // the warning and the two closing boxes
    HWND box = show.program().WaitForBox(10s);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(show.program().DismissBox(box));
  }
  show.ExpectEnd();
  const DWORD pid = show.program().pid();

  for (const auto& d : Differences(before, Take(watched))) ADD_FAILURE() << d;
  if (config.traceFile.empty()) return;
  std::vector<std::string> writes;
  ASSERT_TRUE(WritesInTrace(config.traceFile, pid, writes))
      << "Wine traced no file call of the program into " << Utf8(config.traceFile);
  Report("file trace: the program's file calls were traced; " + std::to_string(writes.size()) +
         " opened for writing or creating");
  for (const auto& w : writes) ADD_FAILURE() << "file written: " << w;
}

}  // namespace
}  // namespace e2e
