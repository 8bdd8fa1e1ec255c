/*
 * Finds a layout DPI in two steps: a first value from the font's height, then a search upwards
 * until the texts fit.
 */
#include "toolkit/rules/TextScale.h"

#include <cstdint>

#include "toolkit/rules/Geometry.h"

namespace toolkit {

namespace {

bool AllFit(int layoutDpi, std::span<const TextRoom> texts) {
  for (const TextRoom& text : texts) {
    const int room =
        TwipsToPixels(text.roomTwips, layoutDpi) - 2 * ScalePixels(text.marginPixels, layoutDpi);
    if (text.textWidth > room) return false;
  }
  return true;
}

}  // namespace

int NominalFontHeight(int dpi) {
  // Adding half the divisor rounds half up: at 144 dpi, 1632 / 96 gives 17 for 16.5.
  return (kNominalFontHeight * dpi + kDefaultDpi / 2) / kDefaultDpi;
}

int LayoutDpi(int dpi, int fontHeight, std::span<const TextRoom> texts) {
  if (dpi <= 0) return dpi;
  const int nominal = NominalFontHeight(dpi);
  int layoutDpi = dpi;
  if (fontHeight > nominal) {
    // dpi * fontHeight / nominal, rounded up.
    const std::int64_t product = static_cast<std::int64_t>(dpi) * fontHeight;
    // At 96 dpi a font 12 high gives 1162 / 11 = 105.
    layoutDpi = static_cast<int>((product + nominal - 1) / nominal);
  }
  const int most = kMostTextScale * dpi;
  while (layoutDpi < most && !AllFit(layoutDpi, texts)) ++layoutDpi;
  // The font step alone can pass the cap.
  return layoutDpi < most ? layoutDpi : most;
}

}  // namespace toolkit
