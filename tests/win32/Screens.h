// The screens the cases lay out, built through the toolkit as the show builds them: the
// show's own (as the data file lays them out), the black screen, and two of this test's
// making that the show's layouts cannot give: a picture away from the corner on uneven
// offsets, and a label whose text needs more room than its screen was laid out for.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Keys.h"

namespace layer {

struct ControlPlan {
  toolkit::ControlKind kind = toolkit::ControlKind::Label;
  std::u16string text;  // a label's text or a button's caption
  toolkit::Artwork artwork = toolkit::Artwork::InfoBubble;
  std::wstring gif;                              // a picture's file, in the folder --pictures names
  int left = 0, top = 0, width = 0, height = 0;  // twips
  bool autoSize = false;
  int tabIndex = 0;
};

struct ScreenPlan {
  std::string name;
  std::u16string title;
  toolkit::Border border = toolkit::Border::FixedSingle;
  int clientWidth = 0, clientHeight = 0;  // twips
  bool maximized = false;
  std::vector<ControlPlan> controls;  // in layout order
};

// A screen of the show by its name in the data file ("Form1" ... "Form4").
ScreenPlan ShowScreen(const std::string& name);
// A screen of this test's making: "OffOrigin" or "TextsNeedRoom".
ScreenPlan MadeScreen(const std::string& name);
// The black screen (Form5): the whole monitor, no frame, no icon, no control.
ScreenPlan BlackScreen();
// Any of the above by name.
ScreenPlan AnyScreen(const std::string& name);

// What a window reported by itself.
class Events final : public toolkit::WindowEvents {
 public:
  void onCloseRequest() override {}
  void onSessionEnd() override {}
  void onFailure(toolkit::Operation, toolkit::Status status) override {
    failures.push_back(status.systemError);
  }
  std::vector<std::uint32_t> failures;
};

// A screen built hidden from its plan, which outlives it.
struct Built {
  std::unique_ptr<toolkit::Window> window;
  HWND handle = nullptr;
  std::vector<toolkit::Label*> labels;  // one for each control: nullptr but for labels
  std::unique_ptr<Events> events = std::make_unique<Events>();
};
testing::AssertionResult Build(const ScreenPlan& plan, Built& out);

// The toolkit every case builds its screens with, started once.
toolkit::Toolkit& TheToolkit();
// The folder of the program's GIFs.
std::wstring& PicturesFolder();

}  // namespace layer
