// Functions of system DLLs found at run time: those newer than Windows 7, and the COM
// libraries that the program needs only once its pictures are drawn.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

// Loads a DLL from the system folder only, never from the program's own folder or the
// working folder, where a file of the same name could stand.
inline HMODULE LoadSystemLibrary(const wchar_t* name) {
  // LOAD_LIBRARY_SEARCH_SYSTEM32 needs Windows 8, or Windows 7 with KB2533623.
  if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  if (lstrlenW(name) + length + 2 > MAX_PATH) return nullptr;
  path[length] = L'\\';
  lstrcpyW(path + length + 1, name);
  return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

template <class Function>
Function Lookup(HMODULE module, const char* name) {
  if (!module) return nullptr;
    // The cast from FARPROC is how GetProcAddress's result is used.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
#endif
  return reinterpret_cast<Function>(GetProcAddress(module, name));
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
}

}  // namespace toolkit::win32
