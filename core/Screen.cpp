#include "core/Screen.h"

#include <type_traits>

#include "core/ScreenRegistry.h"

namespace core {

using toolkit::Operation;

Screen::Screen(ScreenRegistry& screens)
    : registry(screens), module1(screens.Module()), toolkit_(screens.Toolkit()) {}

void Screen::Build(const Layout& layout) {
  Require(toolkit_.createWindow(layout.window, *this, window_), Operation::BuildWindow);
  for (const ControlSpec& control : layout.controls) {
    const toolkit::Status status = std::visit(
        [this](const auto& layout) {
          using Item = std::decay_t<decltype(layout)>;
          if constexpr (std::is_same_v<Item, toolkit::ButtonSpec>)
            return toolkit_.addButton(window_, layout);
          else if constexpr (std::is_same_v<Item, toolkit::LabelSpec>)
            return toolkit_.addLabel(window_, layout);
          else
            return toolkit_.addPicture(window_, layout);
        },
        control);
    Require(status, Operation::BuildControl);
  }
  Require(toolkit_.startTimer(window_, layout.timerIntervalMs), Operation::StartTimer);
}

void Screen::Show() {
  const auto placement = shownBefore_ ? toolkit::Placement::Kept : toolkit::Placement::Centred;
  Require(toolkit_.show(window_, placement), Operation::Show);
  shownBefore_ = true;
}

void Screen::Hide() { Require(toolkit_.hide(window_), Operation::Hide); }

void Screen::RefreshTitle(const TitleTable& table) { SetTitle(module1.TitleFrom(table)); }

void Screen::SetTitle(std::u16string_view title) {
  Require(toolkit_.setTitle(window_, title), Operation::SetTitle);
}

void Screen::SetLabel(toolkit::ControlId label, std::u16string_view text) {
  Require(toolkit_.setLabelText(window_, label, text), Operation::SetLabel);
}

void Screen::ShowBox(const Box& box) { toolkit_.messageBox(box.text, box.title, box.style); }

void Screen::EndProgram() { toolkit_.end(); }

void Screen::onCloseRequest() { EndProgram(); }

void Screen::Require(toolkit::Status status, Operation operation) {
  if (!status.ok) toolkit_.fatal(operation, status);
}

}  // namespace core
