/*
 * Gathers a process's memory, GDI object and window counts. FiguresOf asks the system for the
 * first two and counts windows by walking down from the handles it is given. If the GDI count
 * comes back as 0, a second reader finds the handle table through the process's PEB and counts its
 * used entries. A query that fails leaves its figure at 0 and the rest go on.
 */
#include "WineFigures.h"

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdint>

namespace driver {

namespace {

DWORD GdiObjectsInWineTable(HANDLE process) {
  struct Entry {
    std::uint64_t object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    std::uint64_t userPointer;
  };
  // Entries are copied raw from the other process, so the layout must match byte for byte: 8 + 4 +
  // 2 + 1 + 1 + 8 = 24, with no padding.
  static_assert(sizeof(Entry) == 24);
  constexpr std::size_t kEntries = 0x10000;
  // The offset follows this process's own pointer size, so the process read must have the same
  // bitness.
  constexpr std::size_t kTableInPeb = sizeof(void*) == 8 ? 0xF8 : 0x94;
  using Query = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0)
    return 0;
  void* table = nullptr;
  if (!ReadProcessMemory(process,
                         static_cast<char*>(static_cast<void*>(basic.PebBaseAddress)) + kTableInPeb,
                         &table, sizeof table, nullptr) ||
      !table)
    return 0;
  std::vector<Entry> entries(kEntries);
  // Reads 65536 entries of 24 bytes, 1572864 bytes, in one call; an incomplete read counts as a
  // failure and gives 0.
  if (!ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(Entry), nullptr))
    return 0;
  return static_cast<DWORD>(
      std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.type != 0; }));
}

}  // namespace

ProcessFigures FiguresOf(HANDLE process, const std::vector<HWND>& windows) {
  ProcessFigures figures;
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters))) {
    figures.privateBytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    figures.workingSet = counters.WorkingSetSize;
  }
  figures.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
  if (figures.gdiObjects == 0) figures.gdiObjects = GdiObjectsInWineTable(process);
  for (HWND window : windows) {
    std::size_t children = 0;
    // The walk takes in children of children, so a window with three descendants adds 4.
    EnumChildWindows(
        window,
        [](HWND, LPARAM count) -> BOOL {
          ++*reinterpret_cast<std::size_t*>(count);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    figures.windows += 1 + children;
  }
  return figures;
}

}  // namespace driver
