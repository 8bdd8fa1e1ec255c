// A message box of the program while it is open: where it opens, and what of the input
// reaches it. It opens in the middle of the work area of the monitor of the screen that
// owns it or, while no screen is visible, of the screen shown last (PlaceBox), not on the
// primary monitor whatever the user was looking at; it sees no key or press the rules keep
// from a box: a held key (Alt+F4 too) answers one box, and the next box that opens under it
// stays; the second click of a double click whose first opened the box answers nothing.
//
// MessageBoxW places the box and runs its loop itself: a hook on the thread's windows
// (WH_CBT) catches the box as it is first activated and moves it, and a message filter
// (WH_MSGFILTER) sees each message the box's loop reads first. The outermost open box
// holds both hooks; a box opened inside it (a tick may open one) is served by them as the
// innermost. One thread opens every box. Should Windows refuse a hook, the box still opens,
// where MessageBoxW puts it or taking every key and press.
#pragma once

#include <windows.h>

#include "toolkit/rules/Geometry.h"
#include "toolkit/win32/Handles.h"

namespace toolkit::win32 {

class Input;

class OpenBox {
 public:
  // For the next box opened on this thread while this lives: it opens on the monitor of
  // `reference`, or of the primary when that is nullptr, and `input` weighs its keys and
  // presses and hears when it opens and is answered.
  OpenBox(Input& input, HWND reference);
  ~OpenBox();
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;

 private:
  static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK OnBoxMessage(int code, WPARAM wParam, LPARAM lParam);
  void place(HWND box) const;

  Input& input_;
  OpenBox* outer_;  // the box still open below this one
  bool haveReference_ = false;
  toolkit::Rect reference_;
  bool placed_ = false;
  UniqueHook activation_;  // WH_CBT, the outermost box's
  UniqueHook filter_;      // WH_MSGFILTER, the outermost box's
};

}  // namespace toolkit::win32
