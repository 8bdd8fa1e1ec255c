// One screen's top-level window and its controls, laid out in twips at the window's DPI.
// The window procedure hands each message to a member function of the window's object.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/win32/Handles.h"

namespace toolkit::win32 {

class Win32Toolkit;

inline constexpr wchar_t kScreenClass[] = L"PonyaraScreen";
// Child window ids are 100 + ControlId, clear of IDOK and IDCANCEL.
inline constexpr int kFirstControlId = 100;

class ScreenWindow {
 public:
  ScreenWindow(Win32Toolkit& toolkit, const WindowSpec& layout, WindowEvents& events);
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // The window class of every screen.
  static Status Register(HINSTANCE instance);

  Status create();
  Status addButton(const ButtonSpec& layout);
  Status addLabel(const LabelSpec& layout);
  Status addPicture(const PictureSpec& layout);

  Status show(Placement placement);
  Status hide();
  Status setTitle(std::u16string_view title);
  Status setLabelText(ControlId label, std::u16string_view text);

  HWND handle() const { return window_.get(); }
  // Whether the window was shown after `messageTime` (a message's GetMessageTime).
  bool shownAfter(DWORD messageTime) const {
    return shownBefore_ && static_cast<LONG>(messageTime - shownAt_) < 0;
  }
  void destroy() { window_.reset(); }
  // One tick of the window's timer.
  void tick();

 private:
  enum class Kind { Button, Label, Picture };
  struct Control {
    Kind kind;
    HWND window;                   // a child: destroyed with its parent
    int left, top, width, height;  // twips
    int tabIndex;
    bool autoSize;
    Picture picture;
    std::u16string text;
    bool textKnown = true;  // whether `text` is what the control shows
  };

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void onActivate(WPARAM wParam);
  void onCommand(WPARAM wParam, LPARAM lParam);
  void onDpiChanged(UINT dpi);
  bool onDrawItem(const DRAWITEMSTRUCT& item);
  void onEraseBackground(HDC dc);
  void nextFocus(bool previous);

  Status addControl(Control control, const wchar_t* className, DWORD style);
  Status placeInTabOrder(std::size_t index);
  Status layout(UINT dpi);
  Status layoutControl(Control& control, HFONT font, UINT dpi);
  Status preparePictures(UINT dpi);
  Status coverMonitor(HWND reference);
  DWORD style() const;
  DWORD exStyle() const;

  Win32Toolkit& toolkit_;
  WindowEvents& events_;
  WindowSpec layout_;
  std::u16string title_;  // the title on the window, to skip a change that changes nothing
  bool titleKnown_ = false;
  std::vector<Control> controls_;
  UINT dpi_ = 96;
  HWND focus_ = nullptr;  // the child that had the focus when the window was last active
  bool shownBefore_ = false;
  DWORD shownAt_ = 0;    // GetTickCount of the latest show
  UniqueWindow window_;  // last: destroyed first, while the members above still exist
};

}  // namespace toolkit::win32
