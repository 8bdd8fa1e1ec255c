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

// The message font's height at each text size, as Windows' text-size setting gives it at
// 96 dpi (lfHeight -11, -14, -17, -22), and at a DPI as the system scales it.
int FontHeight(int percent, int dpi) {
  const int at96 = percent == 100 ? 11 : percent == 125 ? 14 : percent == 150 ? 17 : 22;
  return (at96 * dpi + 48) / 96;
}

// The three texts of Form4 as IPAPGothic sets them at 96 dpi and 100 % (182, 72 and 83 px
// wide), grown with the font, in the rooms of its layout: the label from 840 twips to the
// client's 4335, two buttons 1455 twips wide.
std::vector<toolkit::TextRoom> Form4Texts(int fontHeight, int dpi, int percentWider = 100) {
  const double grow = fontHeight / (11.0 * dpi / 96) * dpi / 96 * percentWider / 100;
  const auto width = [&](int at96) { return static_cast<int>(std::ceil(at96 * grow)); };
  return {{width(182), 4335 - 840, 0}, {width(72), 1455, 4}, {width(83), 1455, 4}};
}

bool Fits(int layoutDpi, const std::vector<toolkit::TextRoom>& texts) {
  for (const toolkit::TextRoom& t : texts)
    if (t.textWidth > toolkit::TwipsToPixels(t.roomTwips, layoutDpi) -
                          2 * toolkit::ScalePixels(t.marginPixels, layoutDpi))
      return false;
  return true;
}

TEST(TextScale, ScreensGrowWithTheTextSizeOnTopOfTheDpi) {
  for (const int dpi : {96, 144}) {
    for (const int percent : {100, 125, 150, 200}) {
      SCOPED_TRACE(std::to_string(percent) + " % at " + std::to_string(dpi) + " dpi");
      const int height = FontHeight(percent, dpi);
      const std::vector<toolkit::TextRoom> texts = Form4Texts(height, dpi);
      const int layoutDpi = toolkit::LayoutDpi(dpi, height, texts);
      const double scale = static_cast<double>(layoutDpi) / dpi;
      if (percent == 100) {
        EXPECT_EQ(layoutDpi, dpi) << "the twips exactly at the default text size";
        continue;
      }
      // As much as the font grew against the nominal one, rounded up to a dot per inch.
      const double fontGrowth = static_cast<double>(height) / toolkit::NominalFontHeight(dpi);
      EXPECT_GE(scale, fontGrowth);
      EXPECT_LT(layoutDpi - 1, dpi * fontGrowth);
      // The system rounds the font to whole pixels: -17 at 96 dpi is 155 %.
      EXPECT_NEAR(scale, percent / 100.0, 0.06);
      EXPECT_TRUE(Fits(layoutDpi, texts));
    }
  }
}

TEST(TextScale, AWiderFaceGrowsTheScreenJustUntilEveryTextFits) {
  for (const int dpi : {96, 144}) {
    for (const int percent : {100, 150}) {
      SCOPED_TRACE(std::to_string(percent) + " % at " + std::to_string(dpi) + " dpi");
      const int height = FontHeight(percent, dpi);
      // A fixed-pitch face sets the texts a quarter wider.
      const std::vector<toolkit::TextRoom> texts = Form4Texts(height, dpi, 125);
      const int layoutDpi = toolkit::LayoutDpi(dpi, height, texts);
      EXPECT_GT(layoutDpi, toolkit::LayoutDpi(dpi, height, Form4Texts(height, dpi)));
      EXPECT_TRUE(Fits(layoutDpi, texts));
      EXPECT_FALSE(Fits(layoutDpi - 1, texts)) << "no larger than it needs to be";
    }
  }
}

TEST(TextScale, EdgeCases) {
  // A font smaller than the nominal one shrinks nothing.
  EXPECT_EQ(toolkit::LayoutDpi(96, 8, {}), 96);
  EXPECT_EQ(toolkit::LayoutDpi(144, 16, {}), 144);
  // A font a pixel higher at 144 dpi than 11 px scaled exactly (16.5) is still the nominal.
  EXPECT_EQ(toolkit::NominalFontHeight(144), 17);
  EXPECT_EQ(toolkit::LayoutDpi(144, 17, {}), 144);
  // A text that can never fit stops at the largest scale, four times the DPI; so does a
  // font more than four times the nominal height.
  const toolkit::TextRoom never[] = {{100000, 1455, 4}};
  EXPECT_EQ(toolkit::LayoutDpi(96, 11, never), 384);
  EXPECT_EQ(toolkit::LayoutDpi(96, 50, {}), 384);
  EXPECT_EQ(toolkit::LayoutDpi(144, 80, {}), 576);
  EXPECT_EQ(toolkit::LayoutDpi(96, 44, {}), 384);  // exactly four times
  EXPECT_EQ(toolkit::LayoutDpi(96, 43, {}), 376);  // 96 x 43 / 11, rounded up
  // No room at all (a button narrower than its margins) counts as never fitting.
  const toolkit::TextRoom none[] = {{1, 60, 4}};
  EXPECT_EQ(toolkit::LayoutDpi(96, 11, none), 384);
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
