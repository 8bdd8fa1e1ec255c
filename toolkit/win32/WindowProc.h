// The one window procedure of every window class of the program: the object handed to
// CreateWindowExW as its creation parameter answers each of its window's messages, through
// its member function onMessage(window, message, wParam, lParam).
#pragma once

#include <windows.h>

namespace toolkit::win32 {

template <class Owner>
LRESULT CALLBACK ObjectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return self->onMessage(window, message, wParam, lParam);
}

// The class `name` of windows answered by Owner objects; the other fields are left for the
// caller.
template <class Owner>
WNDCLASSEXW WindowClassOf(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ObjectProc<Owner>;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = name;
  return windowClass;
}

}  // namespace toolkit::win32
