// What both platforms decide the same way: the press made before a show, a timer's
// interval and what a box copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ShowData.h"
#include "toolkit/rules/BoxCopy.h"
#include "toolkit/rules/Intervals.h"
#include "toolkit/rules/PressFilter.h"

namespace {

// The rows drop a press when shownAt - pressedAt, taken modulo 2^32, is at most the span. Across
// the wrap, 100 - 0xFFFFFF00 is 356, so that press is dropped. Reading the difference as signed
// and dropping whatever is positive would fail at 2^31 + 1 ms after the show, where it comes out
// as 2^31 - 1.
TEST(PressFilter, HoldsForAnyTimeAScreenStaysUpAndAcrossTheTickCountsWrap) {
  // This must equal the limit inside PressPrecedesShow: the rows at exactly kSpan and one
  // millisecond beyond it pin both sides of that edge.
  constexpr std::uint32_t kSpan = 5000;  // longer than the slowest double click
  constexpr std::uint32_t k2To31 = 0x80000000u;
  const struct {
    const char* what;
    std::uint32_t shownAt, pressedAt;
    bool dropped;
  } cases[] = {
      {"the second click of a double click", 10000, 9700, true},
      {"as long before as the span", 10000, 10000 - kSpan, true},
      {"longer before than the span", 10000, 10000 - kSpan - 1, false},
      {"2^31 ms after the show", 10000, 10000 + k2To31, false},
      {"2^31 + 1 ms after the show", 10000, 10000 + k2To31 + 1, false},
      {"2^31 - 1 ms after the show", 10000, 10000 + k2To31 - 1, false},
      {"before the show, across the wrap", 100, 0xFFFFFF00u, true},
      {"after the show, across the wrap", 0xFFFFFF00u, 100, false},
      {"long after a show just before the wrap", 0xFFFFFF00u, 0x7FFFFF00u, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::PressPrecedesShow(true, c.shownAt, c.pressedAt), c.dropped) << c.what;
}

TEST(Intervals, APositiveIntervalRunsAndZeroOrLessIsRefused) {
  for (const int interval : {1, 250, 3500, 0x7FFFFFFF})
    EXPECT_TRUE(toolkit::TakesInterval(interval)) << interval;
  // The last value is the smallest int. It is written as a subtraction because the literal
  // 0x80000000 is unsigned, and a braced list in a range-for needs elements of one type.
  for (const int interval : {0, -1, -3500, -0x7FFFFFFF - 1})
    EXPECT_FALSE(toolkit::TakesInterval(interval)) << interval;
}

// Every caption is followed by three spaces, the last one too, and an empty text still takes a
// line of its own between two rules.
TEST(BoxCopy, TitleTextAndCaptionsBetweenDashedLinesAsWindowsCopiesABox) {
  const std::u16string rule = u"---------------------------\r\n";
  const showdata::Box& chime = showdata::TheShow().openingBoxes.front();
  const showdata::Box& apology = showdata::TheShow().closingBoxes.front();
  const struct {
    // These are views, so the show's boxes must outlive the loop below.
    std::u16string_view title, text;
    std::vector<std::u16string_view> captions;
    std::u16string copy;
  } cases[] = {
      {chime.title,
       chime.text,
       {u"OK"},
       rule + chime.title + u"\r\n" + rule + chime.text + u"\r\n" + rule + u"OK   \r\n" + rule},
      // A text of several lines keeps its line breaks, the empty line too.
      {apology.title,
       apology.text,
       {u"OK"},
       rule + apology.title + u"\r\n" + rule + apology.text + u"\r\n" + rule + u"OK   \r\n" + rule},
      {u"t",
       u"",
       {u"OK", u"キャンセル"},
       rule + u"t\r\n" + rule + u"\r\n" + rule + u"OK   キャンセル   \r\n" + rule},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::BoxCopyText(c.title, c.text, c.captions), c.copy)
        << c.captions.size() << " caption(s)";
}

}  // namespace
