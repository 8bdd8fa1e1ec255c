#include "toolkit/rules/ScreenLayout.h"

#include "toolkit/rules/TextScale.h"

namespace toolkit {

ScreenPixels LayOutScreen(int clientWidthTwips, int clientHeightTwips,
                          std::span<const PlacedControl> controls, const FaceMetrics& face,
                          int dpi) {
  ScreenPixels out;
  out.layoutDpi = dpi;
  if (!controls.empty()) {
    // Made at their number at once: a vector grown control by control costs the program
    // its growth code.
    std::vector<TextRoom> texts(controls.size());
    std::size_t count = 0;
    for (const PlacedControl& control : controls) {
      if (control.kind == ControlKind::Picture) continue;
      const bool button = control.kind == ControlKind::Button;
      texts[count++] = {control.text.width,
                        button ? control.width : clientWidthTwips - control.left,
                        button ? kButtonTextMargin : 0};
    }
    out.layoutDpi = LayoutDpi(dpi, face.fontHeight, std::span(texts).first(count));
  }
  const int at = out.layoutDpi;
  out.clientWidth = TwipsToPixels(clientWidthTwips, at);
  out.clientHeight = TwipsToPixels(clientHeightTwips, at);
  out.controls = std::vector<Rect>(controls.size());
  for (std::size_t index = 0; index < controls.size(); ++index) {
    const PlacedControl& control = controls[index];
    const int left = TwipsToPixels(control.left, at);
    const int top = TwipsToPixels(control.top, at);
    const bool fitted = control.kind == ControlKind::Label && control.autoSize;
    const int width = fitted ? control.text.width : TwipsToPixels(control.width, at);
    const int height = fitted ? control.text.height : TwipsToPixels(control.height, at);
    out.controls[index] = {left, top, left + width, top + height};
  }
  return out;
}

}  // namespace toolkit
