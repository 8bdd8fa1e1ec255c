// What the toolkit decides whatever the platform: the press that came before its screen,
// tab order and text that need not be set again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/rules/PressFilter.h"
#include "toolkit/rules/ShownText.h"
#include "toolkit/rules/TabOrder.h"

namespace {

TEST(PressFilter, APressBeforeTheScreenWasShownReachesNoButtonOfIt) {
  const struct {
    bool shown;
    std::uint32_t shownAt, pressedAt;
    bool dropped;
  } cases[] = {
      {true, 1000, 999, true},    // the second click of a double click on the last screen
      {true, 1000, 1000, false},  // at the moment of showing
      {true, 1000, 1001, false},  // after
      {false, 1000, 999, false},  // never shown: no show to compare with
      {true, 0xFFFFFFF0u, 0xFFFFFFEFu, true},   // just before the tick count wraps
      {true, 0xFFFFFFF0u, 0x00000005u, false},  // after it wrapped
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::PressPrecedesShow(c.shown, c.shownAt, c.pressedAt), c.dropped)
        << c.shownAt << " / " << c.pressedAt;
}

TEST(TabOrder, FollowsTheTabIndicesAndTheEarlierControlOnATie) {
  const struct {
    std::vector<int> tabIndices;
    std::vector<std::size_t> order;
  } cases[] = {
      {{1, 0}, {1, 0}}, {{0, 1, 2}, {0, 1, 2}}, {{2, 0, 1}, {1, 2, 0}}, {{1, 1, 0}, {2, 0, 1}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::TabOrder(c.tabIndices), c.order);
}

TEST(ShownText, SetsOnlyAChangeAndAfterAFailureSetsAgain) {
  toolkit::ShownText title(u"Form4");
  std::vector<std::u16string> applied;
  bool fail = false;
  const auto apply = [&](const std::u16string& text) {
    applied.push_back(text);
    return fail ? toolkit::Status::Failed(5) : toolkit::Status::Ok();
  };
  EXPECT_TRUE(title.set(u"Form4", apply).ok);  // already shown
  EXPECT_TRUE(title.set(u"月", apply).ok);
  EXPECT_TRUE(title.set(u"月", apply).ok);
  fail = true;
  EXPECT_FALSE(title.set(u"火", apply).ok);  // a real change that fails is reported
  fail = false;
  EXPECT_TRUE(title.set(u"火", apply).ok);  // the same text again: not known to be shown
  EXPECT_TRUE(title.set(u"火", apply).ok);
  EXPECT_EQ(applied, (std::vector<std::u16string>{u"月", u"火", u"火"}));
}

}  // namespace
