// Checks of a screen's layout shared by the cases that lay screens out at a DPI.
#pragma once

#include <windows.h>

#include <string>

#include "Texts.h"

namespace e2e {

// The picture area of `form` (Image1's rectangle at the top-left of the client area)
// shows its GIF enlarged nearest-neighbour to size * dpi / 96 from the corner, its
// transparent pixels and the rest of the area in the window background. `dpi` is the
// DPI the screen's twips are laid out at.
void ExpectPictureAt(HWND screen, Form form, UINT dpi);

// Whether the face of `font` has a glyph for every character of `text` but line breaks.
bool HasGlyphs(const LOGFONTW& font, std::wstring text);

// The font the screens draw in at `dpi` once they have shown `texts`: the message font at
// `dpi`, its face the one the program's rule (toolkit::ChooseFace) takes from the message
// face and the Japanese faces this system offers, each checked here for a glyph of every
// character of `texts`. In a prefix whose message face has no kana, a Japanese face.
LOGFONTW ScreenFontAt(UINT dpi, const std::wstring& texts);

// The labels' and captions' texts of the first day's screens up to and including `form`.
std::wstring TextsUpTo(Form form);

// The extent of one line of text in `font`.
SIZE TextExtent(const std::wstring& text, const LOGFONTW& font);

}  // namespace e2e
