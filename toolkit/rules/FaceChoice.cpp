/*
 * Finds the face in one pass, keeping the smallest sort key seen so far. PreferenceRank gives both
 * a field of that key and one of the two signs that a face is Japanese.
 */
#include "toolkit/rules/FaceChoice.h"

#include <iterator>
#include <tuple>

namespace toolkit {

std::size_t PreferenceRank(std::u16string_view face) {
  std::size_t rank = 0;
  for (const std::u16string_view preferred : kPreferredJapaneseFaces) {
    if (preferred == face) break;
    ++rank;
  }
  return rank;
}

std::size_t ChooseFace(std::span<const FaceOffer> faces) {
  if (faces.empty() || faces.front().hasAllGlyphs) return 0;
  constexpr std::size_t kUnranked = std::size(kPreferredJapaneseFaces);
  // Index 0 stands unless a candidate beats the starting key. That key is worse than any
  // candidate's: with six preferred faces it is {true, 7, 0}, and a fixed-pitch, unranked face
  // still wins with {true, 6, index}.
  std::size_t best = 0;
  // Lower is better: fixed pitch, preference rank, list order.
  std::tuple<bool, std::size_t, std::size_t> bestKey{true, kUnranked + 1, 0};
  for (std::size_t index = 1; index < faces.size(); ++index) {
    const FaceOffer& face = faces[index];
    const std::size_t rank = PreferenceRank(face.name);
    const bool japanese = face.japaneseCharset || rank < kUnranked;
    const bool vertical = !face.name.empty() && face.name.front() == u'@';
    if (!face.hasAllGlyphs || !japanese || vertical) continue;
    const std::tuple<bool, std::size_t, std::size_t> key{face.fixedPitch, rank, index};
    if (key < bestKey) {
      bestKey = key;
      best = index;
    }
  }
  return best;
}

}  // namespace toolkit
