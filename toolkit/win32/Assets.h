// What the screens' windows draw with, made once per DPI and shared by all of them: the
// label and button font, the program icon and the pictures.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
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

  // A text a screen shows in its labels and buttons, noted before it asks for the font.
  void noteText(std::u16string_view text);
  // The label and button font at a DPI: the system's message font, in a face with a glyph
  // for every character of the texts noted so far (see Faces.h).
  Status font(UINT dpi, HFONT& out);
  // The program icon at a DPI (big: title bar and task switcher, small: title bar).
  Status icons(UINT dpi, HICON& bigIcon, HICON& smallIcon);
  PictureLibrary& pictures() { return pictures_; }

 private:
  struct Font {
    UINT dpi;
    std::wstring face;
    UniqueFont font;
  };
  struct Icons {
    UINT dpi;
    UniqueIcon bigIcon;
    UniqueIcon smallIcon;
  };

  HINSTANCE instance_;
  std::u16string characters_;  // each character of the noted texts once
  bool faceChosen_ = false;    // for every character noted so far
  std::wstring face_;          // the chosen face, and its character set
  BYTE charset_ = DEFAULT_CHARSET;
  std::vector<Font> fonts_;  // every font made, kept while a window may still use it
  std::vector<Icons> icons_;
  PictureLibrary pictures_;
};

}  // namespace toolkit::win32
