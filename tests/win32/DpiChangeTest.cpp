// A screen given a new DPI: its window's DPI changed (StandIns.h), then the system's
// WM_DPICHANGED, with the rectangle it suggests and without one, on each of the show's
// screens, on two of this test's making and on the black screen, shown or hidden. The
// frame, every control, the font, the icons and the pictures are checked at 120 and 144 dpi.
#include <string>
#include <tuple>

#include "Checks.h"
#include "StandIns.h"
#include "toolkit/win32/WindowNames.h"

namespace layer {
namespace {

// The program icon's sizes at each DPI (Wine's are 32 and 16 pixels at 96 dpi).
struct IconSizes {
  UINT dpi;
  int big, small;
};
constexpr IconSizes kIcons[] = {{96, 32, 16}, {120, 40, 20}, {144, 48, 24}};

IconSizes IconsAt(UINT dpi) {
  for (const IconSizes& sizes : kIcons)
    if (sizes.dpi == dpi) return sizes;
  return {};
}

// Where the system suggests the window goes: uneven offsets, away from where it was.
constexpr POINT kSuggestedCorner{131, 67};

using Change = std::tuple<std::string, UINT, bool>;  // screen, new DPI, with a rectangle

class DpiChange : public testing::TestWithParam<Change> {};

TEST_P(DpiChange, LaysTheScreenOutAgainAtTheNewDpi) {
  const auto& [name, dpi, withRectangle] = GetParam();
  ASSERT_EQ(GetSystemMetrics(SM_CXICON), 32) << "the prefix's icon size is not Wine's own";
  const ScreenPlan plan = AnyScreen(name);
  Built screen;
  ASSERT_TRUE(Build(plan, screen));
  ASSERT_TRUE(screen.window->show().ok);
  const toolkit::ScreenPixels before = ExpectedLayout(plan, screen.handle, 96);
  ASSERT_NO_FATAL_FAILURE(ExpectLaidOut(plan, screen.handle, before));
  ExpectIcons(screen.handle, IconsAt(96).big, IconsAt(96).small);
  const RECT old = WindowRect(screen.handle);

  // The system's rectangle: the frame of the client area at the new DPI.
  const RECT frame = FrameFor(screen.handle, toolkit::TwipsToPixels(plan.clientWidth, dpi),
                              toolkit::TwipsToPixels(plan.clientHeight, dpi));
  RECT suggested = frame;
  OffsetRect(&suggested, kSuggestedCorner.x - frame.left, kSuggestedCorner.y - frame.top);
  SetWindowDpi(screen.handle, dpi);
  SendMessageW(screen.handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               withRectangle ? reinterpret_cast<LPARAM>(&suggested) : 0);

  EXPECT_TRUE(screen.events->failures.empty()) << "the relayout reported a failure";
  EXPECT_TRUE(IsWindowVisible(screen.handle));
  ExpectFontAt(plan, screen.handle, dpi);
  const toolkit::ScreenPixels after = ExpectedLayout(plan, screen.handle, dpi);
  // The show's screens fit at the text size the prefix has; the made one needs more room.
  if (name == "TextsNeedRoom") {
    EXPECT_GT(after.layoutDpi, static_cast<int>(dpi)) << "the fixture's texts fit after all";
  } else {
    EXPECT_EQ(after.layoutDpi, static_cast<int>(dpi));
  }
  ExpectLaidOut(plan, screen.handle, after);
  // Its corner where the system suggests, else where it was; its frame around the client.
  const RECT now = WindowRect(screen.handle);
  const POINT corner = withRectangle ? kSuggestedCorner : POINT{old.left, old.top};
  EXPECT_EQ(now.left, corner.x);
  EXPECT_EQ(now.top, corner.y);
  const RECT around = FrameFor(screen.handle, after.clientWidth, after.clientHeight);
  EXPECT_EQ(now.right - now.left, around.right - around.left) << "the frame's width";
  EXPECT_EQ(now.bottom - now.top, around.bottom - around.top) << "the frame's height";
  ExpectIcons(screen.handle, IconsAt(dpi).big, IconsAt(dpi).small);
  ExpectPictures(plan, screen.handle, static_cast<UINT>(after.layoutDpi));
}

std::string NameOf(const testing::TestParamInfo<Change>& info) {
  const auto& [name, dpi, withRectangle] = info.param;
  return name + "At" + std::to_string(dpi) + (withRectangle ? "InItsRectangle" : "WithoutOne");
}

INSTANTIATE_TEST_SUITE_P(Screens, DpiChange,
                         testing::Combine(testing::Values("Form1", "Form2", "Form3", "Form4",
                                                          "OffOrigin", "TextsNeedRoom"),
                                          testing::Values(120u, 144u), testing::Bool()),
                         NameOf);

// The black screen covers its monitor whatever the DPI and whatever rectangle is
// suggested, and stays hidden once hidden.
using BlackChange = std::tuple<UINT, bool, bool>;  // new DPI, with a rectangle, shown

class BlackScreenDpiChange : public testing::TestWithParam<BlackChange> {};

TEST_P(BlackScreenDpiChange, StillCoversItsMonitor) {
  const auto& [dpi, withRectangle, shown] = GetParam();
  const ScreenPlan plan = BlackScreen();
  Built screen;
  ASSERT_TRUE(Build(plan, screen));
  ASSERT_TRUE(screen.window->show().ok);
  if (!shown) {
    ASSERT_TRUE(screen.window->hide().ok);
  }
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(
      GetMonitorInfoW(MonitorFromWindow(screen.handle, MONITOR_DEFAULTTOPRIMARY), &monitor));
  const RECT whole = monitor.rcMonitor;
  ASSERT_EQ(WindowRect(screen.handle).right - WindowRect(screen.handle).left,
            whole.right - whole.left);

  RECT suggested{kSuggestedCorner.x, kSuggestedCorner.y, kSuggestedCorner.x + 517,
                 kSuggestedCorner.y + 389};
  SetWindowDpi(screen.handle, dpi);
  SendMessageW(screen.handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               withRectangle ? reinterpret_cast<LPARAM>(&suggested) : 0);

  EXPECT_TRUE(screen.events->failures.empty()) << "the relayout reported a failure";
  EXPECT_EQ(IsWindowVisible(screen.handle) != FALSE, shown);
  const RECT now = WindowRect(screen.handle);
  EXPECT_EQ(now.left, whole.left);
  EXPECT_EQ(now.top, whole.top);
  EXPECT_EQ(now.right, whole.right);
  EXPECT_EQ(now.bottom, whole.bottom);
}

std::string BlackNameOf(const testing::TestParamInfo<BlackChange>& info) {
  const auto& [dpi, withRectangle, shown] = info.param;
  return std::string(shown ? "Shown" : "Hidden") + "At" + std::to_string(dpi) +
         (withRectangle ? "InARectangle" : "WithoutOne");
}

INSTANTIATE_TEST_SUITE_P(Screens, BlackScreenDpiChange,
                         testing::Combine(testing::Values(120u, 144u), testing::Bool(),
                                          testing::Bool()),
                         BlackNameOf);

// A control gone (only the program could end one, yet the layout does not count on it) is
// passed over: the others are laid out at the new DPI and nothing is reported.
TEST(DpiChangeAfterAControlWent, LaysTheOthersOutAndReportsNothing) {
  const ScreenPlan plan = ShowScreen("Form1");
  Built screen;
  ASSERT_TRUE(Build(plan, screen));
  ASSERT_TRUE(screen.window->show().ok);
  std::size_t label = 0;
  while (plan.controls[label].kind != toolkit::ControlKind::Label) ++label;
  ASSERT_TRUE(DestroyWindow(
      GetDlgItem(screen.handle, toolkit::win32::kFirstControlId + static_cast<int>(label))));
  SetWindowDpi(screen.handle, 144);
  SendMessageW(screen.handle, WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
  EXPECT_TRUE(screen.events->failures.empty()) << "the relayout reported a failure";
  for (std::size_t index = 0; index < plan.controls.size(); ++index) {
    if (index == label) continue;
    const ControlPlan& c = plan.controls[index];
    RECT r = WindowRect(
        GetDlgItem(screen.handle, toolkit::win32::kFirstControlId + static_cast<int>(index)));
    MapWindowPoints(HWND_DESKTOP, screen.handle, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, toolkit::TwipsToPixels(c.left, 144)) << index;
    EXPECT_EQ(r.top, toolkit::TwipsToPixels(c.top, 144)) << index;
    EXPECT_EQ(r.right - r.left, toolkit::TwipsToPixels(c.width, 144)) << index;
  }
}

}  // namespace
}  // namespace layer
