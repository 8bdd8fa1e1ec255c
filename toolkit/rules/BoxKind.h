// What kind of box a message-box style makes, by its icon field as Windows reads it (the
// MB_ICON* bits, 0xF0 of the style): the kind is the icon the box shows and the alert sound
// it plays as it opens. Windows reads its own styles; the page takes the kind from here.
#pragma once

#include "toolkit/Toolkit.h"

namespace toolkit {

enum class BoxKind {
  Plain,        // no icon, the default sound: 0 and every value of the field not below
  Stop,         // 0x10 (16), the stop sign and its sound
  Question,     // 0x20 (32), the question mark
  Exclamation,  // 0x30 (48), the exclamation mark
  Information,  // 0x40 (64), the information sign
};

constexpr BoxKind BoxKindOf(BoxStyle style) {
  switch (static_cast<unsigned>(style) & 0xF0u) {
    case 0x10:
      return BoxKind::Stop;
    case 0x20:
      return BoxKind::Question;
    case 0x30:
      return BoxKind::Exclamation;
    case 0x40:
      return BoxKind::Information;
  }
  return BoxKind::Plain;
}

}  // namespace toolkit
