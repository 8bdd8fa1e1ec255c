/*
 * Entry point that returns 0 at once and opens no window.
 */
#include <windows.h>

#include "core/Program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
