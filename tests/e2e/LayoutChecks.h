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

// The extent of one line of text in the message font at `dpi`.
SIZE TextExtent(const std::wstring& text, UINT dpi);

}  // namespace e2e
