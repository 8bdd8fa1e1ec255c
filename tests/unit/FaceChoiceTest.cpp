// The face the screens draw in and how far a screen grows for its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "toolkit/rules/FaceChoice.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/TextScale.h"

namespace {

using toolkit::FaceOffer;

// Faces as systems offer them: name, has every glyph, fixed pitch, Japanese charset.
const FaceOffer kDejaVu{u"DejaVu Sans", false, false, false};
const FaceOffer kSegoe{u"Segoe UI", false, false, false};
const FaceOffer kIpaGothic{u"IPAGothic", true, true, true};
const FaceOffer kIpaPGothic{u"IPAPGothic", true, false, true};
const FaceOffer kNotoCjk{u"Noto Sans CJK JP", true, false, true};
const FaceOffer kVerticalNoto{u"@Noto Sans CJK JP", true, false, true};
const FaceOffer kMsGothic{u"MS Gothic", true, true, true};
const FaceOffer kMsUiGothic{u"MS UI Gothic", true, false, true};
const FaceOffer kMeiryoUi{u"Meiryo UI", true, false, true};
const FaceOffer kYuGothicUi{u"Yu Gothic UI", true, false, true};
// A face with every glyph that says nothing of Japanese, such as a pan-Unicode face.
const FaceOffer kUnicodeFace{u"Code2000", true, false, false};
// A Japanese face that lacks some of the show's characters.
const FaceOffer kPartialJapanese{u"Kana Only", false, false, true};

TEST(FaceChoice, MessageFaceWhenItHasTheGlyphsElseTheBestJapaneseFace) {
  const struct {
    const char* what;
    std::vector<FaceOffer> faces;  // the message face first
    std::u16string chosen;
  } cases[] = {
      {"Japanese Windows: the message face has them",
       {kYuGothicUi, kMeiryoUi, kMsGothic},
       u"Yu Gothic UI"},
      {"a fixed-pitch message face that has them is kept", {kIpaGothic, kIpaPGothic}, u"IPAGothic"},
      {"Wine under LANG=C: proportional before fixed pitch, in the order offered",
       {kDejaVu, kIpaGothic, kIpaPGothic, kNotoCjk},
       u"IPAPGothic"},
      {"English Windows: the Japanese UI faces by rank",
       {kSegoe, kMsGothic, kMsUiGothic, kMeiryoUi, kYuGothicUi},
       u"Yu Gothic UI"},
      {"a preferred face before another proportional Japanese face",
       {kSegoe, kNotoCjk, kMsUiGothic},
       u"MS UI Gothic"},
      {"only fixed-pitch faces: the best of them", {kDejaVu, kIpaGothic, kMsGothic}, u"IPAGothic"},
      {"no vertical face, and none that lacks a glyph",
       {kDejaVu, kVerticalNoto, kPartialJapanese, kIpaGothic},
       u"IPAGothic"},
      {"a face that is not Japanese is not taken", {kDejaVu, kUnicodeFace}, u"DejaVu Sans"},
      {"no face with Japanese: the message face, as it is",
       {kDejaVu, kSegoe, kPartialJapanese},
       u"DejaVu Sans"},
      {"the message face alone", {kDejaVu}, u"DejaVu Sans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t chosen = toolkit::ChooseFace(c.faces);
    ASSERT_LT(chosen, c.faces.size());
    EXPECT_EQ(c.faces[chosen].name, c.chosen);
  }
  EXPECT_EQ(toolkit::ChooseFace({}), 0u);
}

TEST(FaceChoice, TheJapaneseUiFacesRankBestFirstAndMsPGothicCountsAsJapanese) {
  const struct {
    std::u16string_view face;
    std::size_t rank;
  } ranks[] = {
      {u"Yu Gothic UI", 0}, {u"Meiryo UI", 1},  {u"MS UI Gothic", 2}, {u"Yu Gothic", 3},
      {u"Meiryo", 4},       {u"MS PGothic", 5}, {u"MS Gothic", 6},    {u"IPAGothic", 6},
  };
  for (const auto& c : ranks)
    EXPECT_EQ(toolkit::PreferenceRank(c.face), c.rank) << std::string(c.face.begin(), c.face.end());
  // MS PGothic, though its character set is not given as Japanese, is taken over a face
  // that says nothing of Japanese; and Meiryo over it, by rank.
  const FaceOffer msPGothic{u"MS PGothic", true, false, false};
  const FaceOffer meiryo{u"Meiryo", true, false, false};
  const std::vector<FaceOffer> plain{kDejaVu, kUnicodeFace, msPGothic};
  EXPECT_EQ(toolkit::ChooseFace(plain), 2u);
  const std::vector<FaceOffer> ranked{kDejaVu, msPGothic, meiryo};
  EXPECT_EQ(toolkit::ChooseFace(ranked), 2u);
}

}  // namespace
