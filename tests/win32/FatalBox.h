// The child process the fatal report's case (FatalBoxTest.cpp) starts from this program: it
// opens a box, and a tick inside the box's loop raises the fatal report, which ends it.
#pragma once

#include <windows.h>

namespace layer {

// The flag that makes this program that child.
inline constexpr wchar_t kFatalInsideBoxFlag[] = L"--fatal-inside-box";

// Runs the child; returns only if the report never opened.
int FatalInsideBox();

}  // namespace layer
