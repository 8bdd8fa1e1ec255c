#include "Screens.h"

#include "tests/support/ShowData.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Win32Toolkit.h"

namespace layer {
namespace {

using toolkit::ControlKind;

ControlSpec Picture(const std::string& file, int left, int top, int width, int height) {
  ControlSpec c;
  c.kind = ControlKind::Picture;
  c.artwork =
      file == "info-bubble" ? toolkit::Artwork::InfoBubble : toolkit::Artwork::QuestionBubble;
  c.gif = std::wstring(file.begin(), file.end()) + L".gif";
  c.left = left, c.top = top, c.width = width, c.height = height;
  return c;
}

ScreenSpec Spec(std::string name, std::u16string title, int clientWidth, int clientHeight) {
  ScreenSpec spec;
  spec.name = std::move(name);
  spec.title = std::move(title);
  spec.clientWidth = clientWidth;
  spec.clientHeight = clientHeight;
  return spec;
}

ControlSpec Text(ControlKind kind, std::u16string text) {
  ControlSpec c;
  c.kind = kind;
  c.text = std::move(text);
  return c;
}

}  // namespace

ScreenSpec ShowScreen(const std::string& name) {
  const showdata::Screen& screen = showdata::TheShow().screen(name);
  ScreenSpec spec = Spec(name, screen.initialTitle, screen.clientWidth, screen.clientHeight);
  for (const showdata::Control& c : screen.controls) {
    if (c.kind == "picture") {
      spec.controls.push_back(Picture(c.picture, c.left, c.top, c.width, c.height));
      continue;
    }
    ControlSpec control;
    control.kind = c.kind == "label" ? ControlKind::Label : ControlKind::Button;
    control.text = c.text;
    control.left = c.left, control.top = c.top, control.width = c.width, control.height = c.height;
    control.autoSize = c.autoSize;
    control.tabIndex = c.tabIndex;
    spec.controls.push_back(control);
  }
  return spec;
}

ScreenSpec MadeScreen(const std::string& name) {
  const showdata::Show& show = showdata::TheShow();
  if (name == "OffOrigin") {
    // The picture away from the corner, its offsets unequal; every figure uneven.
    ScreenSpec spec = Spec(name, u"OffOrigin", 3345, 1605);
    spec.controls.push_back(Picture("question-bubble", 255, 105, 765, 660));
    ControlSpec label = Text(ControlKind::Label, show.screen("Form2").control("Label1").text);
    label.left = 1245, label.top = 390, label.width = 1815, label.height = 180;
    label.autoSize = true, label.tabIndex = 1;
    ControlSpec button = Text(ControlKind::Button, show.screen("Form2").control("Command1").text);
    button.left = 1365, button.top = 945, button.width = 1530, button.height = 390;
    spec.controls.push_back(label);
    spec.controls.push_back(button);
    return spec;
  }
  // Friday's question in a screen laid out for far less: the screen is enlarged for it.
  ScreenSpec spec = Spec(name, u"TextsNeedRoom", 2505, 1215);
  spec.controls.push_back(Picture("info-bubble", 0, 0, 675, 690));
  ControlSpec label = Text(ControlKind::Label, show.nextWeekText);
  label.left = 840, label.top = 360, label.width = 1215, label.height = 180;
  label.autoSize = true;
  ControlSpec button = Text(ControlKind::Button, show.screen("Form1").control("Command1").text);
  button.left = 720, button.top = 840, button.width = 1575, button.height = 375;
  button.tabIndex = 1;
  spec.controls.push_back(label);
  spec.controls.push_back(button);
  return spec;
}

ScreenSpec BlackScreen() {
  const showdata::Screen& screen = showdata::TheShow().screen("Form5");
  ScreenSpec spec = Spec("Form5", screen.initialTitle, screen.clientWidth, screen.clientHeight);
  spec.border = toolkit::Border::None;
  spec.maximized = true;
  return spec;
}

ScreenSpec AnyScreen(const std::string& name) {
  if (name == "Form5") return BlackScreen();
  if (name.rfind("Form", 0) == 0) return ShowScreen(name);
  return MadeScreen(name);
}

testing::AssertionResult Build(const ScreenSpec& spec, Built& out) {
  toolkit::WindowLayout layout{.name = spec.name,
                               .title = spec.title,
                               .border = spec.border,
                               .clientWidth = spec.clientWidth,
                               .clientHeight = spec.clientHeight};
  if (spec.maximized) {
    layout.programIcon = false, layout.maximized = true, layout.taskbarEntry = false;
    layout.blackBackground = true;
  }
  const std::vector<HWND> before = toolkit::win32::ScreenWindow::All();
  if (!TheToolkit().createWindow(layout, *out.events, out.window).ok)
    return testing::AssertionFailure() << spec.name << ": no window";
  for (const HWND window : toolkit::win32::ScreenWindow::All())
    if (std::find(before.begin(), before.end(), window) == before.end()) out.handle = window;
  if (!out.handle) return testing::AssertionFailure() << spec.name << ": its window not found";
  for (const ControlSpec& c : spec.controls) {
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
    if (!status.ok) return testing::AssertionFailure() << spec.name << ": a control not built";
    out.labels.push_back(label);
  }
  return testing::AssertionSuccess();
}

toolkit::Toolkit& TheToolkit() {
  static toolkit::win32::Win32Toolkit* const toolkit = [] {
    auto* made = new toolkit::win32::Win32Toolkit(GetModuleHandleW(nullptr));
    made->start();
    return made;
  }();
  return *toolkit;
}

std::wstring& PicturesFolder() {
  static std::wstring folder;
  return folder;
}

}  // namespace layer
