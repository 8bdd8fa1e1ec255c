// Close requests and the end of the session at each moment of the show: a close ends the
// program only from a screen in front with no box open, so the ending, once the warning is
// up, always plays out to the credits; a log-off or shutdown ends it at once anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/Form1.h"
#include "screens/Form4.h"
#include "screens/Form5.h"
#include "tests/unit/ShowFixture.h"

namespace {

using testing_support::Call;
using testing_support::kCommand1;
using testing_support::kCommand2;
using testing_support::ShowTest;
using toolkit::CloseRequest;

// Where the show is when the request comes: on a screen, or while one of its boxes is open.
struct Moment {
  const char* name;
  int forward;                   // the screen in front: Form1 plus this many forward clicks
  std::u16string_view boxTitle;  // else the box open then
  std::size_t boxesBefore;       // boxes opened up to that moment, that one included
};

const Moment kMoments[] = {
    {"OpeningBox", 0, screens::OpeningBoxes[0].title, 1},
    {"Form1", 0, {}, 5},
    {"Form2", 1, {}, 5},
    {"Form3", 2, {}, 5},
    {"Form4", 3, {}, 5},
    {"Warning", 0, screens::WarningBox.title, 6},
    {"Apology", 0, screens::ClosingBoxes[0].title, 7},
    {"Credits", 0, screens::ClosingBoxes[1].title, 8},
};
constexpr std::size_t kWholeShow = 8;  // the opening, the warning and the two closing boxes

const char* const kScreens[] = {"Form1", "Form2", "Form3", "Form4", "Form5"};

class CloseAtMoment : public ShowTest, public ::testing::WithParamInterface<Moment> {
 protected:
  // Plays the show to its end with the no answer, making `request` to every screen built
  // so far at the moment, or only to the one in front when there is one.
  void playWith(CloseRequest request) {
    const Moment& moment = GetParam();
    const auto requestAll = [&] {
      for (const char* screen : kScreens) tk.closeRequest(screen, request);
    };
    bool made = false;
    tk.whileBoxOpen = [&](const Call& box) {
      if (!made && !moment.boxTitle.empty() && box.title == moment.boxTitle) {
        made = true;
        requestAll();
      }
    };
    startShow();
    const char* const forward[] = {"Form1", "Form2", "Form3"};
    for (int step = 0; step < 3 && !tk.ended(); ++step) {
      if (moment.boxTitle.empty() && step == moment.forward) {
        ASSERT_EQ(tk.visibleWindows(), std::vector<std::string>{forward[step]});
        made = true;
        tk.closeRequest(forward[step], request);
      }
      tk.click(forward[step], kCommand1);
    }
    if (!tk.ended() && moment.boxTitle.empty() && moment.forward == 3) {
      made = true;
      tk.closeRequest("Form4", request);
    }
    tk.click("Form4", kCommand2);
    tk.tick("Form5");
    EXPECT_TRUE(made) << "the moment never came";
  }
};

TEST_P(CloseAtMoment, ACloseEndsTheShowOnlyFromAScreenInFrontWithNoBoxOpen) {
  playWith(CloseRequest::Window);
  const Moment& moment = GetParam();
  const bool onAScreen = moment.boxTitle.empty();
  EXPECT_TRUE(tk.ended());
  EXPECT_EQ(tk.boxes().size(), onAScreen ? moment.boxesBefore : kWholeShow)
      << (onAScreen ? "the close did not end the show at once" : "the show did not play out");
  EXPECT_FALSE(tk.fatalOperation().has_value());
}

TEST_P(CloseAtMoment, TheEndOfTheSessionEndsTheProgramAtOnce) {
  playWith(CloseRequest::SessionEnd);
  EXPECT_TRUE(tk.ended());
  EXPECT_EQ(tk.calls().back().op, "end");
  EXPECT_EQ(tk.boxes().size(), GetParam().boxesBefore) << "boxes opened after the log-off";
  EXPECT_FALSE(tk.fatalOperation().has_value());
}

INSTANTIATE_TEST_SUITE_P(Show, CloseAtMoment, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ShowTest, TheBlackScreenRefusesACloseAndTheEndOfTheSessionEndsIt) {
  startShow();
  walkToQuestion();
  tk.click("Form4", kCommand2);
  for (const char* screen : kScreens) tk.closeRequest(screen);
  EXPECT_FALSE(tk.ended());
  EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form5"});
  tk.closeRequest("Form5", CloseRequest::SessionEnd);
  EXPECT_TRUE(tk.ended());
  EXPECT_EQ(tk.boxes().size(), 6u) << "the closing boxes came after the log-off";
}

}  // namespace
