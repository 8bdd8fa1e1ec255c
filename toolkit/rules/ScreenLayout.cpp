/*
 * Works in two passes: the first gathers the room each text has and settles one layout DPI, the
 * second converts the twips at that DPI. The DPI must be settled first, since one tight text
 * enlarges the whole screen.
 */
#include "toolkit/rules/ScreenLayout.h"

#include "toolkit/rules/TextScale.h"

namespace toolkit {

ScreenPixels LayOutScreen(int clientWidthTwips, int clientHeightTwips,
                          std::span<const PlacedControl> controls, const FaceMetrics& face,
                          int dpi) {
  ScreenPixels out;
  out.layoutDpi = dpi;
  if (!controls.empty()) {
    std::vector<TextRoom> texts;
    for (const PlacedControl& control : controls) {
      if (control.kind == ControlKind::Picture) continue;
      const bool button = control.kind == ControlKind::Button;
      // A button's text has the button's own width less a margin; a label's may run from its left
      // edge to the client's right edge.
      texts.push_back({control.text.width, button ? control.width : clientWidthTwips - control.left,
                       button ? kButtonTextMargin : 0});
    }
    out.layoutDpi = LayoutDpi(dpi, face.fontHeight, texts);
  }
  const int at = out.layoutDpi;
  out.clientWidth = TwipsToPixels(clientWidthTwips, at);
  out.clientHeight = TwipsToPixels(clientHeightTwips, at);
  for (const PlacedControl& control : controls) {
    const int left = TwipsToPixels(control.left, at);
    const int top = TwipsToPixels(control.top, at);
    // A fitted label takes its measured pixels as they are, with no conversion from twips.
    const bool fitted = control.kind == ControlKind::Label && control.autoSize;
    const int width = fitted ? control.text.width : TwipsToPixels(control.width, at);
    const int height = fitted ? control.text.height : TwipsToPixels(control.height, at);
    out.controls.push_back({left, top, left + width, top + height});
  }
  return out;
}

}  // namespace toolkit
