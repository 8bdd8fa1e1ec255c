// A screen's focus when it is active again: where it was, after another window was in
// front, whether a person moved it there with Tab or left it where the screen put it.
#include "Session.h"

namespace e2e {
namespace {

// A window of this client's own, in front of the program's.
class OtherWindow {
 public:
  OtherWindow() {
    window_ =
        CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 420,
                        480, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~OtherWindow() {
    if (window_) DestroyWindow(window_);
  }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;
  HWND get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

// The middle of the window's title bar, clear of its icon and its buttons.
POINT OnTitleBar(HWND window) {
  const driver::Rect frame = driver::WindowRect(window);
  const driver::Rect client = driver::ClientRectOnScreen(window);
  return {(frame.left + frame.right) / 2, (frame.top + client.top) / 2};
}

struct FocusCase {
  int tabs;      // Tab presses before the other window comes in front
  int expected;  // the button that has the focus when Form4 is back
};

class OnForm4 : public testing::TestWithParam<FocusCase> {};

TEST_P(OnForm4, ComesBackWhereItWasWhenForm4IsActiveAgain) {
  const FocusCase& c = GetParam();
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND form4 = show.ReachScreen(Form::Form4);
  ASSERT_NE(form4, nullptr);
  ASSERT_TRUE(driver::BringToFront(form4));
  for (int i = 0; i < c.tabs; ++i) driver::PressKey(VK_TAB);
  HWND want = driver::Child(form4, c.expected);
  ASSERT_TRUE(driver::WaitFor([&] { return driver::FocusOf(form4) == want; }, 2s))
      << c.tabs << " Tab presses did not bring the focus to " << c.expected;

  const OtherWindow other;
  ASSERT_NE(other.get(), nullptr);
  ASSERT_TRUE(driver::BringToFront(other.get())) << "the other window did not come in front";
  ASSERT_TRUE(show.program().Settled());
  driver::Click(OnTitleBar(form4));
  ASSERT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == form4; }, 2s))
      << "a click on its title bar did not bring Form4 back";
  ASSERT_TRUE(show.program().Settled());
  EXPECT_EQ(driver::FocusOf(form4), want) << "the focus did not come back where it was";
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

INSTANTIATE_TEST_SUITE_P(Focus, OnForm4,
                         testing::Values(FocusCase{1, driver::kCommand2},
                                         FocusCase{0, driver::kCommand1}),
                         [](const testing::TestParamInfo<FocusCase>& info) {
                           return info.param.tabs ? std::string("AfterTabToNo")
                                                  : std::string("OnYesAsShown");
                         });

}  // namespace
}  // namespace e2e
