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
#include "toolkit/rules/DoubleClick.h"
#include "toolkit/rules/Keys.h"
#include "toolkit/rules/Pacing.h"
#include "toolkit/rules/ShownText.h"
#include "toolkit/web/PageEvents.h"

namespace toolkit::web {

class PageWindows;

class WebWindow final : public Window {
 public:
  // What every window is handed: the timers' pacer and the page's windows, itself among
  // them once it is made.
  struct Context {
    TickPacer& pacer;
    SecondClickFilter& presses;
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
  Status show(Placement placement) override;
  Status hide() override;
  Status setTitle(std::u16string_view title) override;

  // A mouse click on one of the buttons; `pressedAt` is when its press was made, on the
  // page's clock (ms), or NaN if unknown.
  void click(int control, double pressedAt);
  void key(Key key, bool shift, bool repeated);
  // A click on the window's close box, while a box is open or not.
  void closeRequested(bool boxOpen);
  // The page's visible area changed: a shown window whose caption bar left it comes back
  // just far enough.
  void keepInReach();

  int id() const { return id_; }
  bool visible() const { return visible_; }
  bool taskbarEntry() const { return taskbarEntry_; }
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
  SecondClickFilter& presses_;
  PageWindows& windows_;
  const int id_;
  WindowEvents& events_;
  const bool framed_, covering_, taskbarEntry_;
  ShownText title_;
  std::vector<std::unique_ptr<Label>> labels_;
  std::vector<CommandButton> buttons_;  // in layout order
  std::vector<std::size_t> order_;      // positions in buttons_, in tab order
  std::optional<std::size_t> focus_;    // position in order_, once shown with buttons
  bool visible_ = false;
  std::optional<std::uint32_t> shownAt_;  // on the page's clock; none before the first show
};

}  // namespace toolkit::web
