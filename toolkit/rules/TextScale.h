// How much larger than its twips a screen is laid out so that its texts fit: the layouts
// were made for the message font of Windows' default text size, and a larger text size
// or a wider face enlarges the whole screen in proportion, on top of the display's DPI.
// Plain C++: the platform measures the texts in the screen's font, and this decides.
#pragma once

#include <span>

namespace toolkit {

// The message font the layouts were made for: 11 pixels high at 96 dpi (9 points, the
// text size 100 %).
inline constexpr int kNominalFontHeight = 11;
// Pixels, at 96 dpi, that a button keeps clear of text on each side: its frame and focus
// rectangle, and a pixel between them and the text.
inline constexpr int kButtonTextMargin = 4;
// The largest enlargement of a screen, against its DPI.
inline constexpr int kMostTextScale = 4;

// The nominal font's height at `dpi`, rounded half up as the system rounds it.
int NominalFontHeight(int dpi);

// One text of a screen and the width its layout gives it.
struct TextRoom {
  int textWidth = 0;     // pixels, measured in the screen's font at the display's DPI
  int roomTwips = 0;     // a button's width, or from a label's left to the client's right
  int marginPixels = 0;  // at 96 dpi, kept clear on each side (kButtonTextMargin for a button)
};

// The DPI a screen's twips and pictures are laid out at, for a font `fontHeight` pixels
// high (the character height, lfHeight's magnitude) at the display's `dpi`: `dpi` itself
// while the font is no higher than the nominal one at `dpi` and every text fits its room;
// else `dpi` enlarged at least as much as the font is higher than the nominal one, and
// further, a dot per inch at a time, until every text fits its room; at most
// kMostTextScale times `dpi`. The scale factor is the result over `dpi`.
int LayoutDpi(int dpi, int fontHeight, std::span<const TextRoom> texts);

}  // namespace toolkit
