// What a window does with a message telling it of a DPI change. Any program may send or
// post one, with any DPI and any number where the system puts the address of its suggested
// rectangle; only the window's own DPI, as the system gives it, says whether it changed.
#pragma once

#include "toolkit/rules/DpiBounds.h"

namespace toolkit {

enum class DpiChangeAction {
  Ignored,        // the window keeps its layout
  TakeSuggested,  // laid out for the new DPI in the rectangle the message suggests
  LayOutItsOwn,   // laid out for the DPI the window has, in a rectangle of its own making
};

struct DpiChangeMessage {
  unsigned dpiX = 0, dpiY = 0;  // what the message says
  bool haveRectangle = false;   // it carries something where the rectangle goes
};

// `windowDpi` is the window's DPI as the system has it now, `laidOutDpi` the DPI it is laid
// out for. The message's rectangle is read only when the window's DPI confirms the message;
// a window whose DPI changed without such a message makes its own rectangle.
constexpr DpiChangeAction ActionOf(const DpiChangeMessage& message, unsigned windowDpi,
                                   unsigned laidOutDpi) {
  if (windowDpi == laidOutDpi || !IsMonitorDpi(windowDpi)) return DpiChangeAction::Ignored;
  if (message.dpiX == windowDpi &&
      TakesDpiChange(message.dpiX, message.dpiY, message.haveRectangle))
    return DpiChangeAction::TakeSuggested;
  return DpiChangeAction::LayOutItsOwn;
}

}  // namespace toolkit
