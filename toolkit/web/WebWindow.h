// One screen's window in the page: a fixed-size frame with its pictures, labels and
// buttons. It reports to its screen through the events interface the screen gave it, and
// to the page's windows when it is shown, hidden or retitled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/InputArbiter.h"
#include "toolkit/rules/Pacing.h"
#include "toolkit/rules/ShownText.h"
#include "toolkit/rules/WindowStands.h"
#include "toolkit/web/PageEvents.h"

namespace toolkit::web {

class PageWindows;

class WebWindow final : public Window {
 public:
  // What every window is handed: the timers' pacer and the page's windows, itself among
  // them once it is made.
  struct Context {
    TickPacer& pacer;
    PageWindows& windows;
  };

  // The window's element, of id `id`, is already in the page.
  WebWindow(const Context& context, int id, const WindowLayout& layout, WindowEvents& events);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  // Window
  Status addPicture(const PictureLayout& layout) override;
  Status addLabel(const LabelLayout& layout, Label*& out) override;
  Status addButton(const ButtonLayout& layout, Handler onClick) override;
  Status startTimer(const TimerLayout& layout, Handler onTick) override;
  Status show() override;
  Status hide() override;
  Status setTitle(std::u16string_view title) override;

  // What the input rules (toolkit/rules/InputArbiter.h) let through, from the page's pump:
  // a click on one of the buttons, the focus moved to the button at `position` in tab order
  // or the focused button pressed, and a close request that reaches the screen.
  void click(int control);
  void moveFocus(std::size_t position);
  void pressFocused();
  void closeRequested();
  // Where a press or click on the window lands, and where its focus is, as the rules weigh
  // them.
  Landing stands() const;
  FocusAt focusAt() const;
  // The page's visible area changed: a shown window whose caption bar left it comes back
  // just far enough.
  void keepInReach();

  int id() const { return id_; }
  const WindowStand& stand() const;
  const std::u16string& title() const { return title_.text(); }

 private:
  struct CommandButton {
    int control;
    int tabIndex;
    Handler onClick;
  };

  CommandButton& focused() { return buttons_[order_[*focus_]]; }
  void place(Placement placement, const PageFrame& frame);

  TickPacer& pacer_;
  PageWindows& windows_;
  const int id_;
  WindowEvents& events_;
  ShownText title_;
  std::vector<std::unique_ptr<Label>> labels_;
  std::vector<CommandButton> buttons_;  // in layout order
  std::vector<std::size_t> order_;      // positions in buttons_, in tab order
  std::optional<std::size_t> focus_;    // position in order_, once shown with buttons
};

}  // namespace toolkit::web
