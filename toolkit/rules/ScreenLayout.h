// A screen laid out in pixels at a DPI: its client size and each control's rectangle from
// the twips of its layout, enlarged together when its texts need more room than the layout
// was made for (see TextScale.h), and when its frame takes that size. Plain C++: the
// platform measures the texts in the face it draws them in and applies the rectangles; this
// decides them, all at once.
#pragma once

#include <span>
#include <vector>

#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Keys.h"

namespace toolkit {

// A text's size in pixels, single line, in the screen's face at the display's DPI.
struct TextExtent {
  int width = 0, height = 0;
};

// One control of a screen as its layout gives it.
struct PlacedControl {
  ControlKind kind = ControlKind::Label;
  int left = 0, top = 0, width = 0, height = 0;  // twips
  bool autoSize = false;                         // a label as large as its text
  TextExtent text{};                             // a label's or caption's text; none for a picture
};

// The face the texts were measured in: its character height in pixels at the display's DPI
// (lfHeight's magnitude, or the cell height less its internal leading).
struct FaceMetrics {
  int fontHeight = 0;
};

struct ScreenPixels {
  int layoutDpi = 0;                      // what the twips and pictures were laid out at
  int clientWidth = 0, clientHeight = 0;  // pixels
  std::vector<Rect> controls;             // one for each control, in the order given
};

// The screen at the display's `dpi`: the layout DPI its texts need (LayoutDpi), its client
// size and every control at that DPI; an auto-size label as large as its text. With no
// control, the layout DPI is `dpi`.
ScreenPixels LayOutScreen(int clientWidthTwips, int clientHeightTwips,
                          std::span<const PlacedControl> controls, const FaceMetrics& face,
                          int dpi);

// What a screen is laid out again for: a new DPI, or a text added or changed (which may
// have brought another face).
enum class LayoutCause { Dpi, Text };

// Whether the window's frame takes the new layout's client size. At a new DPI the window
// already has the frame for that DPI (the one the system suggests, or its layout's own at
// that DPI), which holds the layout unless its texts enlarged it past that DPI; after a text,
// whenever the layout DPI or the face changed (`changed`).
constexpr bool SizesFrame(LayoutCause cause, int layoutDpi, int dpi, bool changed) {
  return cause == LayoutCause::Dpi ? layoutDpi != dpi : changed;
}

}  // namespace toolkit
