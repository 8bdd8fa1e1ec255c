// The kind of each box the show opens: the style the data file gives it, and the icon and
// sound the page gives that kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/Form1.h"
#include "screens/Form4.h"
#include "screens/Form5.h"
#include "tests/support/ShowData.h"
#include "toolkit/web/PageEvents.h"

namespace {

// Every box of the show, as the screens open it, and as the data file has it, in the same
// order.
TEST(BoxKindTest, EachBoxOfTheShowHasTheStyleAndIconOfTheDataFile) {
  std::vector<core::Box> boxes(screens::OpeningBoxes.begin(), screens::OpeningBoxes.end());
  boxes.push_back(screens::WarningBox);
  boxes.insert(boxes.end(), screens::ClosingBoxes.begin(), screens::ClosingBoxes.end());
  const showdata::Show& show = showdata::TheShow();
  std::vector<showdata::Box> expected = show.openingBoxes;
  expected.push_back(show.warningBox);
  expected.insert(expected.end(), show.closingBoxes.begin(), show.closingBoxes.end());
  ASSERT_EQ(boxes.size(), expected.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const int style = static_cast<int>(boxes[i].kind);
    EXPECT_EQ(style, expected[i].style) << "box " << i;
    EXPECT_EQ(std::string(toolkit::web::BoxKindName(boxes[i].kind)), expected[i].icon)
        << "box " << i;
  }
}

}  // namespace
