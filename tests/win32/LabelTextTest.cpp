// A label given a new text after its screen is laid out, as Form4's is on Friday: the
// label takes the size of its new text, and a screen whose new text needs more room is
// enlarged, its frame with it; at the system's DPI and after a change to 144 dpi.
#include <string>
#include <tuple>

#include "Checks.h"
#include "StandIns.h"
#include "tests/support/ShowData.h"

namespace layer {
namespace {

using Relabel = std::tuple<std::string, UINT>;  // screen, DPI

class LabelText : public testing::TestWithParam<Relabel> {};

TEST_P(LabelText, FridaysQuestionIsLaidOutWhole) {
  const auto& [name, dpi] = GetParam();
  const showdata::Show& show = showdata::TheShow();
  ScreenPlan plan = AnyScreen(name);
  // Built with a far shorter text than Friday's, so that the new one cannot fit the old size.
  std::size_t label = plan.controls.size();
  for (std::size_t index = 0; index < plan.controls.size(); ++index)
    if (plan.controls[index].kind == toolkit::ControlKind::Label) label = index;
  ASSERT_LT(label, plan.controls.size());
  plan.controls[label].text = show.screen("Form1").control("Label1").text;
  Built screen;
  ASSERT_TRUE(Build(plan, screen));
  ASSERT_TRUE(screen.window->show().ok);
  if (dpi != 96) {
    SetWindowDpi(screen.handle, dpi);
    SendMessageW(screen.handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
  }
  const toolkit::ScreenPixels before = ExpectedLayout(plan, screen.handle, dpi);
  ASSERT_EQ(before.layoutDpi, static_cast<int>(dpi)) << "the short text needs more room";
  const RECT corner = WindowRect(screen.handle);

  ASSERT_TRUE(screen.labels[label]->setText(show.nextWeekText).ok);
  plan.controls[label].text = show.nextWeekText;
  EXPECT_TRUE(screen.events->failures.empty());
  const toolkit::ScreenPixels after = ExpectedLayout(plan, screen.handle, dpi);
  ExpectLaidOut(plan, screen.handle, after);
  ExpectFontAt(plan, screen.handle, dpi);
  const RECT now = WindowRect(screen.handle);
  EXPECT_EQ(now.left, corner.left) << "the screen moved";
  EXPECT_EQ(now.top, corner.top) << "the screen moved";
  const RECT around = FrameFor(screen.handle, after.clientWidth, after.clientHeight);
  EXPECT_EQ(now.right - now.left, around.right - around.left) << "the frame's width";
  EXPECT_EQ(now.bottom - now.top, around.bottom - around.top) << "the frame's height";
  ExpectPictures(plan, screen.handle, static_cast<UINT>(after.layoutDpi));
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelText,
                         testing::Combine(testing::Values("Form4", "TextsNeedRoom"),
                                          testing::Values(96u, 144u)),
                         [](const testing::TestParamInfo<Relabel>& info) {
                           return std::get<0>(info.param) + "At" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace layer
