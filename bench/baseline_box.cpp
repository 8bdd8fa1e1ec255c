// The least Win32 program that opens one message box: the yardstick for how quickly a
// program can put its first box on the screen.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Style 0x70: OK button, no standard icon, like the first box of the show.
  MessageBoxW(nullptr, L"\u3000\u3000\u3000\u3000 \u3074", L"\u6642\u5831", MB_OK | 0x70u);
  return 0;
}
