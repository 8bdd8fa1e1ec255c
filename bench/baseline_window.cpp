// The least Win32 program that shows one plain window and idles: the yardstick for what
// a shown screen costs in CPU and memory when nothing happens.
//
// Built with BASELINE_BUTTON, the window holds one push button of the visual style, where
// the show's screens have theirs, with the id of a screen's first button: the floor of a
// screen with the pointer resting on a button (a hot button asks Wine to track the pointer).
#include <windows.h>

#ifdef BASELINE_BUTTON
#include "WindowQuery.h"  // the child id of a screen's first button
#endif

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"BaselineWindow";
  if (!RegisterClassExW(&windowClass)) return 1;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, 198, 89};  // the greeting screen's client area at 96 dpi
  if (!AdjustWindowRectEx(&frame, style, FALSE, 0)) return 1;
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"\u307d\u306b\u3083\u3089", style,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
#ifdef BASELINE_BUTTON
  // The greeting screen's button, at 96 dpi.
  if (!CreateWindowExW(0, L"Button", L"\u3058\u3083\u3042\u306d",
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP, 56, 56, 89, 25, window,
                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(driver::kCommand1)), instance,
                       nullptr))
    return 1;
#endif
  ShowWindow(window, SW_SHOWNORMAL);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
