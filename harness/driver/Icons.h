// Message boxes as read from the screen: their texts, owner and which icon they show,
// found by drawing the system's own icons beside what the box shows.
#pragma once

#include <windows.h>

#include <string>

namespace driver {

// The icon a message box shows.
enum class BoxIcon { None, Stop, Information, Other };
BoxIcon IconOf(HWND box);
const char* Name(BoxIcon icon);

// A message box as read from the screen.
struct BoxView {
  HWND window = nullptr;
  std::wstring title;
  std::wstring text;
  BoxIcon icon = BoxIcon::None;
  HWND owner = nullptr;
};
BoxView ReadBox(HWND box);

}  // namespace driver
