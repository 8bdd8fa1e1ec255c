// Small helpers shared by the Win32 files: the show's UTF-16 text as Win32 text, and the
// last error of a failed call.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "toolkit/Toolkit.h"

namespace toolkit::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 text is UTF-16");

inline const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

// The calling thread's last error, never 0 for a call that failed: some calls fail
// without setting one.
inline std::uint32_t LastError() {
  const DWORD error = GetLastError();
  return error ? error : ERROR_GEN_FAILURE;
}

inline Status LastErrorStatus() { return Status::Failed(LastError()); }

}  // namespace toolkit::win32
