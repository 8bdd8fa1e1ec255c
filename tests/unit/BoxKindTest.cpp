// The kind of box, its icon and its sound, that a message-box style makes.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShowData.h"
#include "toolkit/rules/BoxKind.h"
#include "toolkit/web/PageEvents.h"

namespace {

using toolkit::BoxKind;
using toolkit::BoxStyle;

std::string IconOf(unsigned style) {
  return std::string(toolkit::web::BoxKindName(toolkit::BoxKindOf(static_cast<BoxStyle>(style))));
}

// Every style the data file names shows the icon it says, by the name the page gives it.
TEST(BoxKindTest, EachStyleOfTheDataFileShowsItsIcon) {
  const auto& icons = showdata::TheShow().boxIcons;
  ASSERT_FALSE(icons.empty());
  for (const auto& [style, icon] : icons)
    EXPECT_EQ(IconOf(static_cast<unsigned>(style)), icon) << "style " << style;
}

// Only the icon field counts: the button and default-button bits beside it change nothing,
// and a value of the field that names no icon makes a plain box.
TEST(BoxKindTest, OnlyTheIconFieldCounts) {
  struct Case {
    unsigned style;
    BoxKind kind;
  };
  const Case cases[] = {
      {0x00, BoxKind::Plain},       {0x10, BoxKind::Stop},        {0x11, BoxKind::Stop},
      {0x124, BoxKind::Question},   {0x30, BoxKind::Exclamation}, {0x40, BoxKind::Information},
      {0x41, BoxKind::Information}, {0x50, BoxKind::Plain},       {0x70, BoxKind::Plain},
      {0xF0, BoxKind::Plain},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::BoxKindOf(static_cast<BoxStyle>(c.style)), c.kind) << "style " << c.style;
}

}  // namespace
