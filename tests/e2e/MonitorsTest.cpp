// Two monitors side by side (the shard "monitors" runs on an X server with two heads): the
// boxes that open while no screen is visible open where the user is looking, on the
// monitor of the screen shown last, not on the primary.
#include <cstdlib>
#include <vector>

#include "Session.h"

namespace e2e {
namespace {

std::vector<MONITORINFO> TheMonitors() {
  std::vector<MONITORINFO> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info))
          reinterpret_cast<std::vector<MONITORINFO>*>(list)->push_back(info);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// Whether the window lies wholly in `area`, centred in it within 2 pixels when `centred`.
::testing::AssertionResult On(HWND window, const RECT& area, bool centred) {
  const driver::Rect frame = driver::WindowRect(window);
  const bool inside = frame.left >= area.left && frame.top >= area.top &&
                      frame.right <= area.right && frame.bottom <= area.bottom;
  const bool middle = std::abs((frame.left + frame.right) - (area.left + area.right)) <= 2 &&
                      std::abs((frame.top + frame.bottom) - (area.top + area.bottom)) <= 2;
  if (inside && (!centred || middle)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << driver::Utf8(driver::TextOf(window)) << "\" at "
         << Describe({frame.left, frame.top, frame.right, frame.bottom}) << ", not "
         << (centred ? "centred in " : "in ") << Describe(area);
}

// Waits for the next box, checks that it opens centred on the work area `work`, answers it.
void AnswerOn(Session& show, const RECT& work, const char* what) {
  HWND box = show.program().WaitForBox();
  ASSERT_NE(box, nullptr) << what;
  EXPECT_TRUE(On(box, work, true)) << what;
  ASSERT_TRUE(show.program().ClickOk(box)) << what;
}

TEST(Monitors, BoxesWithNoScreenShownOpenOnTheMonitorWhereForm4Was) {
  const std::vector<MONITORINFO> monitors = TheMonitors();
  ASSERT_GE(monitors.size(), 2u) << "this case needs two monitors (Xephyr with two heads)";
  const MONITORINFO& second =
      (monitors[0].dwFlags & MONITORINFOF_PRIMARY) ? monitors[1] : monitors[0];
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = show.ReachScreen(Form::Form4);
  ASSERT_NE(form4, nullptr);
  ASSERT_TRUE(driver::MoveWindowTo(form4, {second.rcWork.left + 100, second.rcWork.top + 100}));
  ASSERT_TRUE(On(form4, second.rcWork, false));

  // Yes: the next day's opening, with no screen visible.
  driver::ClickWindow(driver::Child(form4, driver::kCommand1));
  for (std::size_t i = 0; i < kOpeningBoxes.size(); ++i)
    ASSERT_NO_FATAL_FAILURE(AnswerOn(show, second.rcWork, "an opening box after yes"));
  ASSERT_EQ(show.WalkToQuestion(1), form4);
  EXPECT_TRUE(On(form4, second.rcWork, false)) << "Form4 comes back where it was left";

  // No: the warning (owned by Form4), the black screen on Form4's monitor, then the
  // apology and the credits with no screen visible.
  driver::ClickWindow(driver::Child(form4, driver::kCommand2));
  HWND warning = show.ExpectBox(kWarningBox, form4);
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(On(warning, second.rcWork, true)) << "the warning";
  ASSERT_TRUE(show.program().ClickOk(warning));
  HWND form5 = show.program().WaitForShownScreen(L"Form5", 5s);
  ASSERT_NE(form5, nullptr);
  EXPECT_TRUE(On(form5, second.rcMonitor, false)) << "the black screen";
  ASSERT_NO_FATAL_FAILURE(AnswerOn(show, second.rcWork, "the apology"));
  ASSERT_NO_FATAL_FAILURE(AnswerOn(show, second.rcWork, "the credits"));
  show.ExpectEnd();
}

}  // namespace
}  // namespace e2e
