#include "core/Screen.h"

#include <utility>

#include "core/ScreenRegistry.h"

namespace core {

using toolkit::Operation;

Screen::Screen(ScreenRegistry& screens, const toolkit::WindowLayout& layout)
    : registry(screens), module1(screens.Module()) {
  // The base constructor runs before the derived screen's members, so window_ is set by the time
  // the first control is added to it.
  Require(registry.Toolkit().createWindow(layout, *this, window_), Operation::BuildWindow);
}

Screen::~Screen() = default;

Picture::Picture(Screen& screen, const toolkit::PictureLayout& layout) {
  screen.Require(screen.window_->addPicture(layout), Operation::BuildControl);
}

Label::Label(Screen& screen, const toolkit::LabelLayout& layout) : screen_(screen) {
  screen.Require(screen.window_->addLabel(layout, label_), Operation::BuildControl);
}

void Label::SetText(std::u16string_view text) {
  screen_.Require(label_->setText(text), Operation::SetLabel);
}

Button::Button(Screen& screen, const toolkit::ButtonLayout& layout, toolkit::Handler onClick) {
  screen.Require(screen.window_->addButton(layout, onClick), Operation::BuildControl);
}

Timer::Timer(Screen& screen, const toolkit::TimerLayout& layout, toolkit::Handler onTick) {
  screen.Require(screen.window_->startTimer(layout, onTick), Operation::StartTimer);
}

void Screen::Show() { Require(window_->show(), Operation::Show); }

void Screen::Hide() { Require(window_->hide(), Operation::Hide); }

// Set on every tick, even when the title already holds it; the toolkit skips what
// changes nothing.
void Screen::RefreshTitle(const TitleTable& table) {
  Require(window_->setTitle(module1.TitleFrom(table)), Operation::SetTitle);
}

void Screen::ShowBox(const Box& box) {
  registry.Toolkit().messageBox(box.text, box.title, box.kind);
}

void Screen::ChangeTo(Next next, const Change& change) {
  for (const Box& box : change.over) ShowBox(box);
  const bool hidden = !change.between.empty();
  if (hidden) Hide();
  for (const Box& box : change.between) ShowBox(box);
  if (!next) EndProgram();
  next(registry).Show();
  if (!hidden) Hide();
}

void Screen::EndWith(const Change& change) { ChangeTo(nullptr, change); }

void Screen::EndProgram() { registry.Toolkit().end(); }

void Screen::onCloseRequest() { FormCloseRequest(); }

// Whatever the screen: a session that ends takes the program with it.
void Screen::onSessionEnd() { EndProgram(); }

// A failure reported by event ends the same way as one returned by a call.
void Screen::onFailure(Operation operation, toolkit::Status status) { Require(status, operation); }

// Callers use what the call produced, such as window_ or label_, without a further check: this
// returns only when the status is ok, as fatal never comes back.
void Screen::Require(toolkit::Status status, Operation operation) {
  if (!status.ok) registry.Toolkit().fatal(operation, status);
}

}  // namespace core
