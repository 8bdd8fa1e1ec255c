// What a screen shows at a DPI, read back from its windows: every control's rectangle and
// the client size against the layout rule fed with the screen's twips and its texts as
// measured here, the font of its labels and buttons, its icons and its pictures' pixels.
#pragma once

#include <windows.h>

#include "Screens.h"
#include "toolkit/rules/ScreenLayout.h"

namespace layer {

// The screen's layout at `dpi` by the rule, its texts as its controls show them measured in
// the font its controls hold.
toolkit::ScreenPixels ExpectedLayout(const ScreenPlan& plan, HWND screen, UINT dpi);

// The client size and each control's rectangle in the client area are `pixels`.
void ExpectLaidOut(const ScreenPlan& plan, HWND screen, const toolkit::ScreenPixels& pixels);

// Every label and button is in the message font of `dpi`.
void ExpectFontAt(const ScreenPlan& plan, HWND screen, UINT dpi);

// The window's icons are `big` and `small` pixels square.
void ExpectIcons(HWND screen, int big, int small);

// Each picture, drawn by the window, shows its GIF enlarged nearest-neighbour to
// size * layoutDpi / 96 from the picture's corner, its transparent pixels and the rest in
// the window background.
void ExpectPictures(const ScreenPlan& plan, HWND screen, UINT layoutDpi);

// The window's rectangle on the screen, and the frame around a client area of this size.
RECT WindowRect(HWND window);
RECT FrameFor(HWND window, int clientWidth, int clientHeight);

}  // namespace layer
