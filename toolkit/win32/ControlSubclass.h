// The program's own controls, subclassed: they refuse the commands another program may
// send them, and its push buttons keep hot tracking from costing anything while the pointer
// rests on one.
#pragma once

#include <windows.h>

#include "toolkit/Toolkit.h"

namespace toolkit::win32 {

// Subclasses a label or a picture so that it refuses to close or to take a system command.
// Fails only when the subclass cannot be set.
Status RefuseOutsideCommands(HWND control);

// Subclasses `button` as RefuseOutsideCommands does and so that, once it has turned hot, it
// only asks to hear when the pointer leaves. Fails only when the subclass cannot be set.
Status KeepHoverTrackingCheap(HWND button);

}  // namespace toolkit::win32
