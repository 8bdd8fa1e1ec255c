#include "toolkit/web/WebWindow.h"

#include <emscripten/html5.h>

#include <cmath>
#include <string_view>

#include "toolkit/rules/Focus.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/rules/Intervals.h"
#include "toolkit/rules/Reach.h"
#include "toolkit/rules/TabOrder.h"
#include "toolkit/web/Page.h"
#include "toolkit/web/PageEvents.h"
#include "toolkit/web/PageWindows.h"

namespace toolkit::web {

namespace {

// The views point at string literals, so they stay valid after the call. The switch has no
// default, which lets a compiler warn about an enumerator without a case.
std::string_view FileOf(Artwork artwork) {
  switch (artwork) {
    case Artwork::InfoBubble:
      return "info-bubble.gif";
    case Artwork::QuestionBubble:
      return "question-bubble.gif";
  }
  return "";
}

class WebLabel final : public Label {
 public:
  // The text counts as shown from the start because addLabel has already sent it to the page
  // before it makes this object.
  WebLabel(int id, std::u16string_view text) : id_(id), shown_(text) {}

  Status setText(std::u16string_view text) override {
    return shown_.set(text, [this](const std::u16string& whole) {
      return Checked(web_set_label(id_, whole.data(), Length(whole)));
    });
  }

 private:
  int id_;
  ShownText shown_;
};

// A window's frame and the page as the one monitor, in device pixels.
struct OnPage {
  // The right and bottom edges are the rounded corner plus the rounded size, so the size does not
  // vary with the position. At ratio 1, left 10.4 and width 100.4 give 10 and 110, a width of 100;
  // rounding the sum 110.8 would give 111.
  explicit OnPage(const PageFrame& frame)
      : ratio(emscripten_get_device_pixel_ratio()),
        page{{0, 0, device(frame.pageWidth), device(frame.pageHeight)},
             {0, 0, device(frame.pageWidth), device(frame.pageHeight)},
             true},
        stands{device(frame.left), device(frame.top), device(frame.left) + device(frame.width),
               device(frame.top) + device(frame.height)},
        captionBottom(device(frame.captionBottom)),
        grip(device(kCaptionGrip)) {}

  // Rounds to the nearest device pixel, halves away from zero: 101 CSS pixels at ratio 1.5 are
  // 151.5, which becomes 152.
  int device(double css) const { return static_cast<int>(std::lround(css * ratio)); }

  // Puts the window's corner at `corner`; a drag by its caption bar keeps it in reach.
  void moveTo(int window, Point corner) const {
    // The rules work in whole device pixels and the page takes CSS pixels, hence the divisions. At
    // ratio 1.5, device pixel 151 is sent as about 100.67 and so still falls on a device pixel;
    // rounding it to 101 would not.
    const CornerBounds bounds = DragBounds(page.work, stands.width(), captionBottom, grip);
    web_place(window, corner.x / ratio, corner.y / ratio, bounds.minLeft / ratio,
              bounds.minTop / ratio, bounds.maxLeft / ratio, bounds.maxTop / ratio);
  }

  // Must stay the first member: members are initialized in order of declaration, and the ones
  // below call device(), which reads it.
  double ratio;
  Monitor page;
  Rect stands;
  int captionBottom, grip;
};

}  // namespace

WebWindow::WebWindow(const Context& context, int id, const WindowLayout& layout,
                     WindowEvents& events)
    : pacer_(context.pacer),
      windows_(context.windows),
      id_(id),
      events_(events),
      title_(layout.title) {}

WebWindow::~WebWindow() { windows_.forget(*this); }

Status WebWindow::addPicture(const PictureLayout& layout) {
  const std::string_view file = FileOf(layout.artwork);
  // The id goes to the page only; no later call here addresses a picture, so it is not stored.
  const int control = windows_.newControlId();
  if (!web_add_picture(id_, control, file.data(), Length(file), Css(layout.left), Css(layout.top),
                       Css(layout.width), Css(layout.height)))
    return Status::Failed(kPageFailure);
  return Status::Ok();
}

Status WebWindow::addLabel(const LabelLayout& layout, Label*& out) {
  const int control = windows_.newControlId();
  // A width of -1 stands for a label that sizes itself; the height is passed in both cases.
  if (!web_add_label(id_, control, layout.text.data(), Length(layout.text), Css(layout.left),
                     Css(layout.top), layout.autoSize ? -1 : Css(layout.width), Css(layout.height)))
    return Status::Failed(kPageFailure);
  // The vector holds pointers, so the label handed out stays where it is when labels_ grows. On
  // failure `out` is left untouched.
  out = labels_.emplace_back(std::make_unique<WebLabel>(control, layout.text)).get();
  return Status::Ok();
}

Status WebWindow::addButton(const ButtonLayout& layout, Handler onClick) {
  const int control = windows_.newControlId();
  if (!web_add_button(id_, control, layout.caption.data(), Length(layout.caption), Css(layout.left),
                      Css(layout.top), Css(layout.width), Css(layout.height)))
    return Status::Failed(kPageFailure);
  buttons_.push_back({control, layout.tabIndex, std::move(onClick)});
  // The whole order is worked out again for each button, since a button added later may come
  // earlier in the tab order.
  std::vector<int> tabIndices;
  for (const CommandButton& button : buttons_) tabIndices.push_back(button.tabIndex);
  order_ = TabOrder(tabIndices);
  return Status::Ok();
}

Status WebWindow::startTimer(const TimerLayout& layout, Handler onTick) {
  // Checked before the cast below, which would turn a negative interval into a huge unsigned one.
  if (!TakesInterval(layout.intervalMs)) return Status::Failed(kRefusedInterval);
  // `this` is the owner key under which show asks the pacer for the refreshes still owed.
  pacer_.add(static_cast<std::uint64_t>(layout.intervalMs), Now(), std::move(onTick), this);
  return Status::Ok();
}

Status WebWindow::show() {
  // Its title and labels as they are now before it appears: a screen reader reads the
  // title as the window comes to the front.
  pacer_.refreshOwed(this);
  PageFrame frame;
  if (!web_show(id_, &frame)) return Status::Failed(kPageFailure);
  if (!stand().covering) place(windows_.placementOf(id_), frame);
  focus_ = FocusOnActivation(focus_, order_.size());
  if (focus_) web_focus(focused().control);
  windows_.shown(id_);
  return Status::Ok();
}

Status WebWindow::hide() {
  if (!web_hide(id_)) return Status::Failed(kPageFailure);
  windows_.hidden(id_);
  return Status::Ok();
}

Status WebWindow::setTitle(std::u16string_view title) {
  bool applied = false;  // the screens set their titles on every tick: mostly no change
  const Status status = title_.set(title, [&](const std::u16string& whole) {
    applied = true;
    return Checked(web_set_title(id_, whole.data(), Length(whole)));
  });
  if (status.ok && applied) windows_.retitled(id_);
  return status;
}

void WebWindow::click(int control) {
  for (std::size_t position = 0; position < order_.size(); ++position) {
    CommandButton& button = buttons_[order_[position]];
    if (button.control != control) continue;
    focus_ = position;
    button.onClick();
    return;
  }
}

void WebWindow::moveFocus(std::size_t position) {
  if (!focus_ || position >= order_.size() || position == *focus_) return;
  focus_ = position;
  web_focus(focused().control);
}

void WebWindow::pressFocused() {
  if (focus_) focused().onClick();
}

void WebWindow::closeRequested() { events_.onCloseRequest(); }

Landing WebWindow::stands() const { return windows_.landingOf(id_); }

const WindowStand& WebWindow::stand() const { return windows_.stand(id_); }

FocusAt WebWindow::focusAt() const {
  return {static_cast<std::uint16_t>(focus_.value_or(order_.size())),
          static_cast<std::uint16_t>(order_.size())};
}

// The page is the one monitor: where a window goes, as the placement and reach rules have
// it, at whole device pixels so that the pictures stay crisp.
void WebWindow::place(Placement placement, const PageFrame& frame) {
  // The frame is the one show has just received, so page size and pixel ratio are current. The
  // page is then passed as a list of one monitor.
  const OnPage on(frame);
  on.moveTo(id_, PlaceWindow(placement, on.stands, {&on.page, 1}));
}

void WebWindow::keepInReach() {
  if (!stand().shown || stand().covering) return;
  PageFrame frame;
  if (!web_frame(id_, &frame))
    return events_.onFailure(Operation::KeepInReach, Status::Failed(kPageFailure));
  const OnPage on(frame);
  on.moveTo(id_, InReach({&on.page, 1}, on.stands, on.captionBottom, on.grip));
}

}  // namespace toolkit::web
