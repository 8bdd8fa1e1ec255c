// The base of every screen: its window built from its layout, the controls it holds as
// members, and the checked toolkit calls its handlers make. A failed call ends the
// program with a report. Program end and the report never return: the toolkit delivers
// nothing after them.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/Module1.h"
#include "toolkit/Toolkit.h"

namespace core {

class ScreenRegistry;
class Screen;

struct Box {
  std::u16string_view text;
  std::u16string_view title;
  toolkit::BoxKind kind;
};

// The boxes of a screen change (Screen::ChangeTo): those that open over the screen in
// front, which stays up behind them, and those that open between the two screens, with
// neither up.
struct Change {
  std::span<const Box> over{};
  std::span<const Box> between{};
};

// The controls of a screen, each built on the screen's window by its constructor, in the
// order the screen declares them. A picture, a button and a timer are only built; a label
// is set again later.
class Picture {
 public:
  Picture(Screen& screen, const toolkit::PictureLayout& layout);
};

class Label {
 public:
  Label(Screen& screen, const toolkit::LabelLayout& layout);
  void SetText(std::u16string_view text);

 private:
  Screen& screen_;
  toolkit::Label* label_ = nullptr;
};

class Button {
 public:
  // `onClick` runs the screen's handler of the button's click.
  Button(Screen& screen, const toolkit::ButtonLayout& layout, toolkit::Handler onClick);
};

class Timer {
 public:
  // Starts at once; `onTick` runs the screen's handler of its ticks.
  Timer(Screen& screen, const toolkit::TimerLayout& layout, toolkit::Handler onTick);
};

class Screen : private toolkit::WindowEvents {
 public:
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen();

 protected:
  // Builds the screen's window, hidden; the controls follow as the members are built.
  Screen(ScreenRegistry& registry, const toolkit::WindowLayout& layout);

  // Runs once, inside the first request for the screen, after its window and controls
  // are built and its timer started.
  virtual void FormLoad() {}
  // Closing a screen through its frame ends the program: its other screens are hidden
  // but alive, and would otherwise keep running with no window to close.
  virtual void FormCloseRequest() { EndProgram(); }

  void RefreshTitle(const TitleTable& table);
  void ShowBox(const Box& box);
  // The show's last change (ChangeTo with no next screen): the program ends.
  void EndWith(const Change& change);
  void EndProgram();

  ScreenRegistry& registry;
  Module1& module1;

 private:
  friend class ScreenRegistry;
  friend class Picture;
  friend class Label;
  friend class Button;
  friend class Timer;

  void Show();
  void Hide();
  // A screen change from this screen, the one in front, always in this order:
  //   1. the boxes `over` it open one after the other, it staying up behind them;
  //   2. if boxes come `between`, it hides, and they open with no screen up;
  //   3. `next` is loaded, if this is its first request, and shows; with none, the program
  //      ends;
  //   4. it hides, if it is still up: a screen of the show stays up until the next is.
  // Every box opens where the user looks, over this screen or where it stood (the toolkit's
  // rule, toolkit/rules/WindowStands.h).
  using Next = Screen& (*)(ScreenRegistry& registry);
  void ChangeTo(Next next, const Change& change);
  void Require(toolkit::Status status, toolkit::Operation operation);

  // toolkit::WindowEvents
  void onCloseRequest() override;
  void onSessionEnd() override;
  void onFailure(toolkit::Operation operation, toolkit::Status status) override;

  std::unique_ptr<toolkit::Window> window_;
};

}  // namespace core
