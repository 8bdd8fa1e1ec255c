// The face the screens draw their labels and captions in: the system's message face when
// it shows every character of the show's texts, else a Japanese UI face the system has.
// Plain C++: the platform lists the faces and what each of them has, and this decides.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

// A face the system offers, as the platform found it.
struct FaceOffer {
  std::u16string name;
  bool hasAllGlyphs = false;     // a glyph for every character of the show's texts
  bool fixedPitch = false;       // every glyph as wide as the others
  bool japaneseCharset = false;  // the face offers the Japanese (Shift JIS) character set
};

// The Japanese UI faces of Windows, best first; other Japanese faces come after them.
inline constexpr std::u16string_view kPreferredJapaneseFaces[] = {
    u"Yu Gothic UI", u"Meiryo UI", u"MS UI Gothic", u"Yu Gothic", u"Meiryo", u"MS PGothic",
};

// Where `face` stands in kPreferredJapaneseFaces; past the end for any other face.
std::size_t PreferenceRank(std::u16string_view face);

// The face to draw in, as an index into `faces`, whose first entry is the message face.
// The message face when it has every glyph; otherwise the best other face that has every
// glyph and is Japanese (a preferred face or one with the Japanese character set),
// proportional before fixed-pitch, then by preference rank, then in the order given.
// Vertical faces (their names start with '@') are never taken. With no such face, the
// message face all the same: 0.
std::size_t ChooseFace(std::span<const FaceOffer> faces);

}  // namespace toolkit
