// The face the screens draw in, as the system offers faces: the message font, its face
// replaced by another when the rule for the screens' face takes one.
#pragma once

#include <windows.h>

#include <string_view>

namespace toolkit::win32 {

// `font` (the message font) with the face the screens draw `texts` in: the message face
// when it has a glyph for every character of `texts`, else the Japanese face the rule
// takes from those the system offers, at the same size. False when the system cannot be
// asked; `font` is then left as it was.
bool ChooseScreenFace(std::u16string_view texts, LOGFONTW& font);

// Whether the face of `font` has a glyph for every character of `texts`.
bool HasAllGlyphs(const LOGFONTW& font, std::u16string_view texts);

}  // namespace toolkit::win32
