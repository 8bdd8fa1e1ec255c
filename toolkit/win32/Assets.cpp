/*
 * Lends out fonts and icons from per-DPI caches that own the handles, making each on its first
 * request. noteText and font cooperate through faceChosen_: a new character clears it, and the
 * next font call chooses a face again for all characters noted. Fonts are keyed by face as well as
 * DPI, so a new face adds an entry and leaves the handles already lent valid.
 */
#include "toolkit/win32/Assets.h"

#include "resources/ResourceIds.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/Faces.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

void Assets::noteText(std::u16string_view text) {
  for (const char16_t character : text) {
    if (characters_.find(character) != std::u16string::npos) continue;
    characters_.push_back(character);
    faceChosen_ = false;
  }
}

Status Assets::font(UINT dpi, HFONT& out) {
  LOGFONTW description{};
  if (!MessageFont(dpi, description)) return LastErrorStatus();
  if (!faceChosen_) {
    // Chosen again only for a character that no earlier text had: fonts made before stay
    // with the windows that use them.
    LOGFONTW chosen = description;
    if (!ChooseScreenFace(characters_, chosen)) return LastErrorStatus();
    // Stored only after success; after a failure faceChosen_ is still false and the next call
    // tries again.
    face_ = chosen.lfFaceName;
    charset_ = chosen.lfCharSet;
    faceChosen_ = true;
  }
  if (face_ != description.lfFaceName) {
    // copy() writes no terminator, so one place is kept for it: at most LF_FACESIZE - 1
    // characters, then the null.
    const std::size_t length = face_.copy(description.lfFaceName, LF_FACESIZE - 1);
    description.lfFaceName[length] = L'\0';
    description.lfCharSet = charset_;
  }
  for (const Font& font : fonts_) {
    if (font.dpi == dpi && font.face == face_) {
      out = font.font.get();
      return Status::Ok();
    }
  }
  UniqueFont font(CreateFontIndirectW(&description));
  if (!font) return LastErrorStatus();
  // Read before the move below, which empties `font`.
  out = font.get();
  fonts_.push_back({dpi, face_, std::move(font)});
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
  // Both sizes must load before anything is handed out or cached; if this one fails, `large` frees
  // its icon and the caller's handles stay unchanged.
  UniqueIcon little(load(SystemMetric(SM_CXSMICON, dpi), SystemMetric(SM_CYSMICON, dpi)));
  if (!little) return LastErrorStatus();
  bigIcon = large.get();
  smallIcon = little.get();
  icons_.push_back({dpi, std::move(large), std::move(little)});
  return Status::Ok();
}

}  // namespace toolkit::win32
