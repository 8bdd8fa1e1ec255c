// What the screens' windows draw with, made once per DPI and shared by all of them: the
// label and button font, the program icon and the pictures.
#pragma once

#include <windows.h>

#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/Pictures.h"

namespace toolkit::win32 {

class Assets {
 public:
  explicit Assets(HINSTANCE instance) : instance_(instance), pictures_(instance) {}
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The label and button font at a DPI: the system's message font, which shows Japanese.
  Status font(UINT dpi, HFONT& out);
  // The program icon at a DPI (big: title bar and task switcher, small: title bar).
  Status icons(UINT dpi, HICON& bigIcon, HICON& smallIcon);
  PictureLibrary& pictures() { return pictures_; }

 private:
  struct Font {
    UINT dpi;
    UniqueFont font;
  };
  struct Icons {
    UINT dpi;
    UniqueIcon bigIcon;
    UniqueIcon smallIcon;
  };

  HINSTANCE instance_;
  std::vector<Font> fonts_;
  std::vector<Icons> icons_;
  PictureLibrary pictures_;
};

}  // namespace toolkit::win32
