// Where the program's message boxes open: in the middle of the work area of the monitor of
// the screen that owns the box or, while no screen is visible, of the screen shown last
// (PlaceBox), not on the primary monitor whatever the user was looking at. MessageBoxW
// places the box itself; a hook on the thread's windows catches the box as it is first
// activated and moves it there.
#pragma once

#include <windows.h>

#include "toolkit/rules/Geometry.h"
#include "toolkit/win32/Handles.h"

namespace toolkit::win32 {

class BoxPlacement {
 public:
  // For the next box opened on this thread while this lives: it opens on the monitor of
  // `reference`, or of the primary when that is nullptr. Should the hook be refused, the
  // box opens where MessageBoxW puts it.
  explicit BoxPlacement(HWND reference);
  ~BoxPlacement();
  BoxPlacement(const BoxPlacement&) = delete;
  BoxPlacement& operator=(const BoxPlacement&) = delete;

 private:
  static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);
  void place(HWND box) const;

  BoxPlacement* outer_;  // the placement of a box still open below this one
  bool haveReference_ = false;
  toolkit::Rect reference_;
  bool placed_ = false;
  UniqueHook hook_;
};

}  // namespace toolkit::win32
