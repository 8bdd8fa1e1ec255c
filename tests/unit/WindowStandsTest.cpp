// The one record of where the program's windows stand, as a platform writes it while the
// show plays: where each goes at its next show, which takes the keys, whose title stands for
// the program, and where a box opens.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "toolkit/rules/WindowStands.h"

namespace {

using toolkit::Placement;
using toolkit::WindowStands;

constexpr toolkit::WindowLayout kScreen{.name = "screen"};
constexpr toolkit::WindowLayout kCover{
    .name = "cover", .border = toolkit::Border::None, .maximized = true, .taskbarEntry = false};

TEST(WindowStands, FramedAndCoveringAreReadFromTheLayoutOnce) {
  WindowStands stands;
  const WindowStands::Id screen = stands.add(kScreen), cover = stands.add(kCover);
  EXPECT_TRUE(stands[screen].framed && !stands[screen].covering && stands[screen].taskbarEntry);
  EXPECT_TRUE(!stands[cover].framed && stands[cover].covering && !stands[cover].taskbarEntry);
}

// Three screens and a cover, shown and hidden in the show's order: after each step, where
// the next show of each would go, and which window takes the keys, titles the program, owns
// a box and places one.
TEST(WindowStands, EachStepOfAShowMovesTheFrontTheTitleAndTheBoxesPlace) {
  WindowStands stands;
  const WindowStands::Id form1 = stands.add(kScreen), form2 = stands.add(kScreen),
                         form4 = stands.add(kScreen), cover = stands.add(kCover);
  constexpr std::optional<WindowStands::Id> none;
  struct Expected {
    std::optional<WindowStands::Id> keys, title, owner, place;
  };
  const auto expect = [&](const char* what, const Expected& e) {
    EXPECT_EQ(stands.keyWindow(), e.keys) << what;
    EXPECT_EQ(stands.titleWindow(), e.title) << what;
    EXPECT_EQ(stands.boxOwner(), e.owner) << what;
    EXPECT_EQ(stands.boxPlace(), e.place) << what;
  };

  expect("nothing shown: the opening boxes open unowned", {none, none, none, none});
  EXPECT_EQ(stands.placementOf(form1), Placement::Centred);
  stands.shown(form1, 1000);
  expect("Form1 up", {form1, form1, form1, form1});
  EXPECT_EQ(stands.placementOf(form1), Placement::Kept);
  EXPECT_EQ(stands.placementOf(form2), Placement::Centred);
  stands.shown(form2, 2000);
  stands.hidden(form1);
  expect("Form2 shown, Form1 hidden", {form2, form2, form2, form2});
  stands.shown(form4, 3000);
  stands.hidden(form2);
  stands.hidden(form4);
  expect("Form4 hidden for the next day's opening", {none, none, none, form4});
  stands.shown(form1, 4000);
  expect("Form1 again", {form1, form1, form1, form1});
  stands.shown(form4, 5000);
  stands.hidden(form1);
  stands.shown(cover, 6000);
  expect("the cover over Form4", {cover, form4, cover, cover});
  stands.hidden(form4);
  expect("the cover alone: no title", {cover, none, cover, cover});
  stands.hidden(cover);
  expect("the closing boxes open where the cover was", {none, none, none, cover});
  stands.gone(cover);
  expect("a window gone is no place for a box", {none, none, none, form4});
}

TEST(WindowStands, APressLandsOnAScreenAsItStandsNow) {
  WindowStands stands;
  const WindowStands::Id screen = stands.add(kScreen);
  EXPECT_FALSE(stands.landingOf(screen).shown);
  EXPECT_FALSE(stands.landingOf(screen).shownAt.has_value());
  stands.shown(screen, 0xFFFFFFF0u);
  EXPECT_TRUE(stands.landingOf(screen).shown);
  EXPECT_EQ(stands.landingOf(screen).shownAt, 0xFFFFFFF0u);
  stands.hidden(screen);
  EXPECT_FALSE(stands.landingOf(screen).shown);
  EXPECT_EQ(stands.landingOf(screen).shownAt, 0xFFFFFFF0u) << "its latest show is kept";
  stands.shown(screen, 70);
  stands.gone(screen);
  EXPECT_FALSE(stands.landingOf(screen).shown);
}

// A program that builds window after window, as a test program does, keeps a few standing
// at a time: a window gone makes room for one more, which takes a new id.
TEST(WindowStands, AWindowGoneMakesRoomAndTheNewOneTakesANewId) {
  WindowStands stands;
  std::vector<WindowStands::Id> ids;
  while (stands.hasRoom()) ids.push_back(stands.add(kScreen));
  ASSERT_EQ(ids.size(), 8u);
  EXPECT_EQ(ids.back(), 7u);
  stands.shown(ids[2], 100);
  stands.shown(ids[5], 200);
  stands.gone(ids[5]);
  ASSERT_TRUE(stands.hasRoom());
  const WindowStands::Id added = stands.add(kCover);
  EXPECT_EQ(added, 8u);
  EXPECT_FALSE(stands.hasRoom());
  EXPECT_TRUE(stands[added].covering && !stands[added].shown);
  EXPECT_EQ(stands.placementOf(added), Placement::Centred) << "it is new, not the one gone";
  EXPECT_TRUE(stands[ids[5]].gone) << "the id of the one gone stands nowhere";
  EXPECT_EQ(stands.keyWindow(), ids[2]);
  stands.shown(added, 300);
  EXPECT_EQ(stands.keyWindow(), added);
  EXPECT_EQ(stands.landingOf(added).shownAt, 300u);
  EXPECT_EQ(stands.landingOf(ids[2]).shownAt, 100u);
}

}  // namespace
