/*
 * Picks a face that can draw a given set of texts. ChooseScreenFace puts the current face at index
 * 0 of a list and returns at once if that face has every glyph. Otherwise the GDI enumeration
 * appends the Japanese faces through AddJapaneseFace, HasAllGlyphs tests each one, and ChooseFace
 * returns the index to use.
 */
#include "toolkit/win32/Faces.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "toolkit/rules/FaceChoice.h"
#include "toolkit/win32/Handles.h"

namespace toolkit::win32 {

namespace {

std::u16string Name(const wchar_t* face) {
  return std::u16string(reinterpret_cast<const char16_t*>(face), std::wcslen(face));
}

int CALLBACK AddJapaneseFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
  auto& faces = *reinterpret_cast<std::vector<FaceOffer>*>(found);
  const std::u16string name = Name(font->lfFaceName);
  // GDI can report one face several times, once per style. The current face is already in the
  // list, so it is not added again either.
  for (const FaceOffer& face : faces)
    if (face.name == name) return 1;
  faces.push_back({name, false, (font->lfPitchAndFamily & 0x3) == FIXED_PITCH, true});
  return 1;
}

LOGFONTW WithFace(const LOGFONTW& font, const std::u16string& face, bool japanese) {
  LOGFONTW described = font;
  // LF_FACESIZE is 32, so at most 31 characters are copied and the terminator always has room.
  const std::size_t length = std::min(face.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  face.copy(reinterpret_cast<char16_t*>(described.lfFaceName), length);
  described.lfFaceName[length] = L'\0';
  if (japanese) described.lfCharSet = SHIFTJIS_CHARSET;
  return described;
}

}  // namespace

bool HasAllGlyphs(const LOGFONTW& font, std::u16string_view texts) {
  if (texts.empty()) return true;
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const UniqueFont handle(CreateFontIndirectW(&font));
  if (!dc || !handle) return false;
  // Declared after the font so that it is destroyed first: GDI does not delete a font still
  // selected into a device context.
  const Selection selection(dc.get(), handle.get());
  std::vector<WORD> glyphs(texts.size());
  if (GetGlyphIndicesW(dc.get(), reinterpret_cast<const wchar_t*>(texts.data()),
                       static_cast<int>(texts.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return false;
  for (const WORD glyph : glyphs)
    if (glyph == 0xFFFF) return false;
  return true;
}

bool ChooseScreenFace(std::u16string_view texts, LOGFONTW& font) {
  std::vector<FaceOffer> faces{{Name(font.lfFaceName), HasAllGlyphs(font, texts), false,
                                font.lfCharSet == SHIFTJIS_CHARSET}};
  if (faces.front().hasAllGlyphs) return true;
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  if (!dc) return false;
  LOGFONTW wanted{};
  wanted.lfCharSet = SHIFTJIS_CHARSET;
  EnumFontFamiliesExW(dc.get(), &wanted, &AddJapaneseFace, reinterpret_cast<LPARAM>(&faces), 0);
  // Starts at 1 because entry 0 was tested above; the enumerated entries still hold a placeholder
  // false.
  for (std::size_t index = 1; index < faces.size(); ++index)
    faces[index].hasAllGlyphs = HasAllGlyphs(WithFace(font, faces[index].name, true), texts);
  const std::size_t chosen = ChooseFace(faces);
  if (chosen != 0) font = WithFace(font, faces[chosen].name, faces[chosen].japaneseCharset);
  return true;
}

}  // namespace toolkit::win32
