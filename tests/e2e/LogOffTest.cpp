// A log-off or shutdown, as the system tells the program's window: the program ends at
// once with exit code 0, on a screen, under the warning and on the black screen.
#include "Session.h"

namespace e2e {
namespace {

// Where the show is when the session ends.
enum class Moment { Form2, Warning, BlackScreen };

class AtEachMoment : public testing::TestWithParam<Moment> {};

TEST_P(AtEachMoment, EndsTheProgramAtOnceWithExitCodeZero) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  HWND target = nullptr;
  switch (GetParam()) {
    case Moment::Form2:
      target = show.ReachScreen(Form::Form2);
      break;
    case Moment::Warning:
      ASSERT_NE(show.ReachWarning(&target), nullptr);
      break;
    case Moment::BlackScreen: {
      HWND warning = show.ReachWarning();
      ASSERT_NE(warning, nullptr);
      ASSERT_TRUE(show.program().DismissBox(warning));
      target = show.program().WaitForShownScreen(L"Form5", 2s);
      break;
    }
  }
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(show.program().EndSession(target)) << "the program held up the log-off";
  show.ExpectEnd(3s);
}

INSTANTIATE_TEST_SUITE_P(LogOff, AtEachMoment,
                         testing::Values(Moment::Form2, Moment::Warning, Moment::BlackScreen),
                         [](const testing::TestParamInfo<Moment>& info) {
                           switch (info.param) {
                             case Moment::Form2:
                               return std::string("OnForm2");
                             case Moment::Warning:
                               return std::string("UnderTheWarning");
                             case Moment::BlackScreen:
                               return std::string("OnTheBlackScreen");
                           }
                           return std::string();
                         });

}  // namespace
}  // namespace e2e
