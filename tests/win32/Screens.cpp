#include "Screens.h"

#include "tests/support/ShowData.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Win32Toolkit.h"

namespace layer {
namespace {

using toolkit::ControlKind;

ControlPlan Picture(const std::string& file, int left, int top, int width, int height) {
  ControlPlan c;
  c.kind = ControlKind::Picture;
  c.artwork =
      file == "info-bubble" ? toolkit::Artwork::InfoBubble : toolkit::Artwork::QuestionBubble;
  c.gif = std::wstring(file.begin(), file.end()) + L".gif";
  c.left = left, c.top = top, c.width = width, c.height = height;
  return c;
}

ScreenPlan Plan(std::string name, std::u16string title, int clientWidth, int clientHeight) {
  ScreenPlan plan;
  plan.name = std::move(name);
  plan.title = std::move(title);
  plan.clientWidth = clientWidth;
  plan.clientHeight = clientHeight;
  return plan;
}

ControlPlan Text(ControlKind kind, std::u16string text) {
  ControlPlan c;
  c.kind = kind;
  c.text = std::move(text);
  return c;
}

}  // namespace

ScreenPlan ShowScreen(const std::string& name) {
  const showdata::Screen& screen = showdata::TheShow().screen(name);
  ScreenPlan plan = Plan(name, screen.initialTitle, screen.clientWidth, screen.clientHeight);
  for (const showdata::Control& c : screen.controls) {
    if (c.kind == "picture") {
      plan.controls.push_back(Picture(c.picture, c.left, c.top, c.width, c.height));
      continue;
    }
    ControlPlan control;
    control.kind = c.kind == "label" ? ControlKind::Label : ControlKind::Button;
    control.text = c.text;
    control.left = c.left, control.top = c.top, control.width = c.width, control.height = c.height;
    control.autoSize = c.autoSize;
    control.tabIndex = c.tabIndex;
    plan.controls.push_back(control);
  }
  return plan;
}

ScreenPlan MadeScreen(const std::string& name) {
  const showdata::Show& show = showdata::TheShow();
  if (name == "OffOrigin") {
    // The picture away from the corner, its offsets unequal; every figure uneven.
    ScreenPlan plan = Plan(name, u"OffOrigin", 3345, 1605);
    plan.controls.push_back(Picture("question-bubble", 255, 105, 765, 660));
    ControlPlan label = Text(ControlKind::Label, show.screen("Form2").control("Label1").text);
    label.left = 1245, label.top = 390, label.width = 1815, label.height = 180;
    label.autoSize = true, label.tabIndex = 1;
    ControlPlan button = Text(ControlKind::Button, show.screen("Form2").control("Command1").text);
    button.left = 1365, button.top = 945, button.width = 1530, button.height = 390;
    plan.controls.push_back(label);
    plan.controls.push_back(button);
    return plan;
  }
  // Friday's question in a screen laid out for far less: the screen is enlarged for it.
  ScreenPlan plan = Plan(name, u"TextsNeedRoom", 2505, 1215);
  plan.controls.push_back(Picture("info-bubble", 0, 0, 675, 690));
  ControlPlan label = Text(ControlKind::Label, show.nextWeekText);
  label.left = 840, label.top = 360, label.width = 1215, label.height = 180;
  label.autoSize = true;
  ControlPlan button = Text(ControlKind::Button, show.screen("Form1").control("Command1").text);
  button.left = 720, button.top = 840, button.width = 1575, button.height = 375;
  button.tabIndex = 1;
  plan.controls.push_back(label);
  plan.controls.push_back(button);
  return plan;
}

ScreenPlan BlackScreen() {
  const showdata::Screen& screen = showdata::TheShow().screen("Form5");
  ScreenPlan plan = Plan("Form5", screen.initialTitle, screen.clientWidth, screen.clientHeight);
  plan.border = toolkit::Border::None;
  plan.maximized = true;
  return plan;
}

ScreenPlan AnyScreen(const std::string& name) {
  if (name == "Form5") return BlackScreen();
  if (name.rfind("Form", 0) == 0) return ShowScreen(name);
  return MadeScreen(name);
}

testing::AssertionResult Build(const ScreenPlan& plan, Built& out) {
  toolkit::WindowLayout layout{.name = plan.name,
                               .title = plan.title,
                               .border = plan.border,
                               .clientWidth = plan.clientWidth,
                               .clientHeight = plan.clientHeight};
  if (plan.maximized) {
    layout.programIcon = false, layout.maximized = true, layout.taskbarEntry = false;
    layout.blackBackground = true;
  }
  const std::vector<HWND> before = toolkit::win32::ScreenWindow::All();
  if (!TheToolkit().createWindow(layout, *out.events, out.window).ok)
    return testing::AssertionFailure() << plan.name << ": no window";
  for (const HWND window : toolkit::win32::ScreenWindow::All())
    if (std::find(before.begin(), before.end(), window) == before.end()) out.handle = window;
  if (!out.handle) return testing::AssertionFailure() << plan.name << ": its window not found";
  for (const ControlPlan& c : plan.controls) {
    toolkit::Label* label = nullptr;
    toolkit::Status status;
    switch (c.kind) {
      case ControlKind::Picture:
        status = out.window->addPicture({c.artwork, c.left, c.top, c.width, c.height});
        break;
      case ControlKind::Label:
        status = out.window->addLabel(
            {c.text, c.left, c.top, c.width, c.height, c.autoSize, c.tabIndex}, label);
        break;
      case ControlKind::Button:
        status = out.window->addButton({c.text, c.left, c.top, c.width, c.height, c.tabIndex}, {});
        break;
    }
    if (!status.ok) return testing::AssertionFailure() << plan.name << ": a control not built";
    out.labels.push_back(label);
  }
  return testing::AssertionSuccess();
}

toolkit::Toolkit& TheToolkit() {
  static toolkit::win32::Win32Toolkit toolkit(GetModuleHandleW(nullptr));
  static const bool started = [] {
    toolkit.start();
    return true;
  }();
  static_cast<void>(started);
  return toolkit;
}

std::wstring& PicturesFolder() {
  static std::wstring folder;
  return folder;
}

}  // namespace layer
