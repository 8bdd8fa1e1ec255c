// The day of the show, shared by the four screens, and the two tables of day titles.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

using TitleTable = std::array<std::u16string_view, 6>;

// Titles of the greeting and small-talk screens, by day (0 Monday to 5 Sunday).
inline constexpr TitleTable StandardTitles = {
    u"ぽにゃら？！（月）", u"ぽにゃら？！（火）", u"ぽにゃら？！（水）",
    u"ぽにゃら？！（木）", u"ぽにゃら？！（金）", u"ぽにゃら？！<増刊>（日）",
};

// Titles of the question screen: Monday and Tuesday with ASCII "!", "(" and ")".
inline constexpr TitleTable QuestionTitles = {
    u"ぽにゃら？!(月)",    u"ぽにゃら？!(火)",    u"ぽにゃら？！（水）",
    u"ぽにゃら？！（木）", u"ぽにゃら？！（金）", u"ぽにゃら？！<増刊>（日）",
};

inline constexpr std::int16_t kFriday = 4;

struct Module1 {
  // 0 Monday, 1 Tuesday, 2 Wednesday, 3 Thursday, 4 Friday, 5 Sunday (special edition).
  // There is no Saturday show. Every run starts on Monday.
  std::int16_t DayIndex = 0;

  // Add one, then 6 becomes 0: Sunday is followed by Monday.
  void AdvanceDayIndex() {
    DayIndex = static_cast<std::int16_t>(DayIndex + 1);
    if (DayIndex == 6) DayIndex = 0;
  }

  std::u16string_view TitleFrom(const TitleTable& table) const {
    return table[static_cast<std::size_t>(DayIndex)];
  }
};

}  // namespace core
