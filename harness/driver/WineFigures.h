// A process's memory, GDI object and window counts, read where Wine keeps them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace driver {

// Memory, GDI object and window counts of a process. Wine reports no GDI or USER object
// counts through GetGuiResources (it gives 0) and no PrivateUsage. Its PagefileUsage is
// the process's anonymous resident memory; Windows gives the commit charge in both.
struct ProcessFigures {
  std::size_t privateBytes = 0;  // PrivateUsage or, where that is 0, PagefileUsage
  std::size_t workingSet = 0;
  DWORD gdiObjects = 0;     // GetGuiResources or, where that is 0, Wine's GDI handle table
  std::size_t windows = 0;  // top-level windows and their children
};

// The figures of `process`, whose top-level windows are `windows`.
ProcessFigures FiguresOf(HANDLE process, const std::vector<HWND>& windows);

}  // namespace driver
