#include "toolkit/win32/Assets.h"

#include "resources/ResourceIds.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

Status Assets::font(UINT dpi, HFONT& out) {
  for (const Font& font : fonts_) {
    if (font.dpi == dpi) {
      out = font.font.get();
      return Status::Ok();
    }
  }
  LOGFONTW description{};
  if (!MessageFont(dpi, description)) return LastErrorStatus();
  UniqueFont font(CreateFontIndirectW(&description));
  if (!font) return LastErrorStatus();
  out = font.get();
  fonts_.push_back({dpi, std::move(font)});
  return Status::Ok();
}

Status Assets::icons(UINT dpi, HICON& bigIcon, HICON& smallIcon) {
  for (const Icons& icons : icons_) {
    if (icons.dpi == dpi) {
      bigIcon = icons.bigIcon.get();
      smallIcon = icons.smallIcon.get();
      return Status::Ok();
    }
  }
  const auto load = [this](int width, int height) {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(PONYARA_ICON), IMAGE_ICON,
                                         width, height, LR_DEFAULTCOLOR));
  };
  UniqueIcon large(load(SystemMetric(SM_CXICON, dpi), SystemMetric(SM_CYICON, dpi)));
  if (!large) return LastErrorStatus();
  UniqueIcon little(load(SystemMetric(SM_CXSMICON, dpi), SystemMetric(SM_CYSMICON, dpi)));
  if (!little) return LastErrorStatus();
  bigIcon = large.get();
  smallIcon = little.get();
  icons_.push_back({dpi, std::move(large), std::move(little)});
  return Status::Ok();
}

}  // namespace toolkit::win32
