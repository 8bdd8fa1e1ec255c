// The hot tracking of the program's push buttons, kept from costing anything while the
// pointer rests on a button.
#pragma once

#include <windows.h>

#include "toolkit/Toolkit.h"

namespace toolkit::win32 {

// Subclasses `button` so that, once it has turned hot, it only asks to hear when the
// pointer leaves. Fails only when the subclass cannot be set.
Status KeepHoverTrackingCheap(HWND button);

}  // namespace toolkit::win32
