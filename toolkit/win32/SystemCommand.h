// The system commands of WM_SYSCOMMAND as the rules name them.
#pragma once

#include <windows.h>

#include <iterator>

#include "toolkit/rules/SystemCommands.h"

namespace toolkit::win32 {

// The command in a WM_SYSCOMMAND's wParam, whose low four bits the system uses itself.
inline SystemCommand SystemCommandOf(WPARAM wParam) {
  static constexpr struct {
    WPARAM code;
    SystemCommand command;
  } kCommands[] = {
      {SC_MOVE, SystemCommand::Move},          {SC_SIZE, SystemCommand::Size},
      {SC_MINIMIZE, SystemCommand::Minimize},  {SC_MAXIMIZE, SystemCommand::Maximize},
      {SC_RESTORE, SystemCommand::Restore},    {SC_CLOSE, SystemCommand::Close},
      {SC_KEYMENU, SystemCommand::WindowMenu}, {SC_MOUSEMENU, SystemCommand::WindowMenu},
  };
  for (const auto& entry : kCommands)
    if (entry.code == (wParam & 0xFFF0)) return entry.command;
  return SystemCommand::Other;
}

}  // namespace toolkit::win32
