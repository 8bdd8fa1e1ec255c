// The least Win32 program that shows one plain window and idles: the yardstick for what
// a shown screen costs in CPU and memory when nothing happens.
//
// Built with BASELINE_TICK, the window also runs one 1 ms timer whose handler does
// nothing: the floor of any screen that must do something on every tick.
#include <windows.h>

namespace {

constexpr UINT_PTR kTimerId = 7;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      return 0;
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
#ifdef BASELINE_TICK
  if (!SetTimer(window, kTimerId, 1, nullptr)) return 1;
#endif
  ShowWindow(window, SW_SHOWNORMAL);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
