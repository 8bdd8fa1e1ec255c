#include "toolkit/web/WebWindow.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <string_view>

#include "toolkit/Geometry.h"
#include "toolkit/PressFilter.h"
#include "toolkit/TabOrder.h"
#include "toolkit/web/Page.h"
#include "toolkit/web/PageWindows.h"

// The page's side of a window: its controls, title, showing and hiding, and focus. The
// window's element itself is made by the toolkit (WebToolkit.cpp).
// clang-format off
EM_JS(int, web_add_picture, (int window, int id, const char* file, int fileLength, int left,
                             int top, int width, int height), {
  const ui = Module.ui;
  const picture = document.createElement("img");
  const name = ui.ascii(file, fileLength);
  picture.src = (globalThis.PONYARA_ASSETS || {})[name] || name;
  picture.alt = "";
  picture.draggable = false;
  Object.assign(picture.style, {left: left + "px", top: top + "px", width: width + "px",
                                height: height + "px"});
  ui.win[window].querySelector(".client").append(picture);
  ui.ctl[id] = picture;
  return 1;
});

EM_JS(int, web_add_label, (int window, int id, const char16_t* text, int length, int left, int top,
                           int width, int height, int autoSize), {
  const ui = Module.ui;
  const label = document.createElement("span");
  label.className = "label";
  label.textContent = ui.text(text, length);
  Object.assign(label.style, {left: left + "px", top: top + "px"});
  if (!autoSize) Object.assign(label.style, {width: width + "px", height: height + "px"});
  ui.win[window].querySelector(".client").append(label);
  ui.ctl[id] = label;
  return 1;
});

EM_JS(int, web_add_button, (int window, int id, const char16_t* caption, int length, int left,
                            int top, int width, int height), {
  const ui = Module.ui;
  const button = document.createElement("button");
  button.className = "command";
  button.tabIndex = -1;
  button.dataset.win = window;
  button.dataset.ctl = id;
  button.textContent = ui.text(caption, length);
  Object.assign(button.style, {left: left + "px", top: top + "px", width: width + "px",
                               height: height + "px"});
  ui.win[window].querySelector(".client").append(button);
  ui.ctl[id] = button;
  return 1;
});

EM_JS(int, web_set_label, (int id, const char16_t* text, int length), {
  const label = Module.ui.ctl[id];
  if (!label) return 0;
  label.textContent = Module.ui.text(text, length);
  return 1;
});

EM_JS(int, web_set_title, (int window, const char16_t* title, int length), {
  const frame = Module.ui.win[window];
  if (!frame) return 0;
  frame.caption = Module.ui.text(title, length);
  const shown = frame.querySelector(".title");
  if (shown) shown.textContent = frame.caption;
  return 1;
});

// Shows the window on top and writes its frame size and the page's size (CSS pixels).
EM_JS(int, web_show, (int window, double* sizes), {
  const frame = Module.ui.win[window];
  if (!frame) return 0;
  frame.style.display = "";
  frame.style.zIndex = ++Module.ui.z;
  const box = frame.getBoundingClientRect(), page = document.documentElement;
  const at = sizes >> 3;
  HEAPF64[at] = box.width;
  HEAPF64[at + 1] = box.height;
  HEAPF64[at + 2] = page.clientWidth;
  HEAPF64[at + 3] = page.clientHeight;
  // The click that led here lets the page take the whole screen, where the browser allows.
  if (frame.classList.contains("covering") && document.fullscreenEnabled &&
      !document.fullscreenElement)
    page.requestFullscreen().catch(() => {});
  return frame.style.display == "none" ? 0 : 1;
});

EM_JS(void, web_place, (int window, double left, double top), {
  const frame = Module.ui.win[window];
  frame.style.left = left + "px";
  frame.style.top = top + "px";
});

EM_JS(int, web_hide, (int window), {
  const frame = Module.ui.win[window];
  if (!frame) return 0;
  frame.style.display = "none";
  if (frame.classList.contains("covering") && document.fullscreenElement)
    document.exitFullscreen().catch(() => {});
  return 1;
});

EM_JS(void, web_focus, (int id), {
  Module.ui.ctl[id].focus({preventScroll: true});
});
// clang-format on

namespace toolkit::web {

namespace {

// The page's clock as the press rule counts it: whole milliseconds that wrap around.
std::uint32_t ClockMs(double ms) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

std::string_view FileOf(Artwork artwork) {
  switch (artwork) {
    case Artwork::InfoBubble:
      return "info-bubble.gif";
    case Artwork::QuestionBubble:
      return "question-bubble.gif";
  }
  return "";
}

class WebPicture final : public Picture {};
class WebButton final : public Button {};
class WebTimer final : public Timer {};

class WebLabel final : public Label {
 public:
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

}  // namespace

WebWindow::WebWindow(const Context& context, int id, const WindowLayout& layout,
                     WindowEvents& events)
    : pacer_(context.pacer),
      windows_(context.windows),
      id_(id),
      events_(events),
      framed_(layout.border == Border::FixedSingle),
      covering_(layout.maximized),
      taskbarEntry_(layout.taskbarEntry),
      title_(layout.title) {}

WebWindow::~WebWindow() { windows_.forget(*this); }

Status WebWindow::addPicture(const PictureLayout& layout, Picture*& out) {
  const std::string_view file = FileOf(layout.artwork);
  const int control = windows_.newControlId();
  if (!web_add_picture(id_, control, file.data(), Length(file), Css(layout.left), Css(layout.top),
                       Css(layout.width), Css(layout.height)))
    return Status::Failed(kPageFailure);
  out = keep(std::make_unique<WebPicture>());
  return Status::Ok();
}

Status WebWindow::addLabel(const LabelLayout& layout, Label*& out) {
  const int control = windows_.newControlId();
  if (!web_add_label(id_, control, layout.text.data(), Length(layout.text), Css(layout.left),
                     Css(layout.top), Css(layout.width), Css(layout.height), layout.autoSize))
    return Status::Failed(kPageFailure);
  out = keep(std::make_unique<WebLabel>(control, layout.text));
  return Status::Ok();
}

Status WebWindow::addButton(const ButtonLayout& layout, Handler onClick, Button*& out) {
  const int control = windows_.newControlId();
  if (!web_add_button(id_, control, layout.caption.data(), Length(layout.caption), Css(layout.left),
                      Css(layout.top), Css(layout.width), Css(layout.height)))
    return Status::Failed(kPageFailure);
  buttons_.push_back({control, layout.tabIndex, std::move(onClick)});
  std::vector<int> tabIndices;
  for (const CommandButton& button : buttons_) tabIndices.push_back(button.tabIndex);
  order_ = TabOrder(tabIndices);
  focus_ = 0;
  out = keep(std::make_unique<WebButton>());
  return Status::Ok();
}

Status WebWindow::startTimer(const TimerLayout& layout, Handler onTick, Timer*& out) {
  pacer_.add(static_cast<std::uint64_t>(layout.intervalMs), Now(), std::move(onTick));
  out = keep(std::make_unique<WebTimer>());
  return Status::Ok();
}

Status WebWindow::show(Placement placement) {
  double sizes[4] = {};
  if (!web_show(id_, sizes)) return Status::Failed(kPageFailure);
  if (!covering_ && (placement == Placement::Centred || !shownBefore_)) centre(sizes);
  visible_ = true;
  shownBefore_ = true;
  shownAt_ = ClockMs(emscripten_get_now());
  if (!buttons_.empty()) web_focus(focused().control);
  pacer_.noteActivity(Now());
  windows_.shown(*this);
  return Status::Ok();
}

Status WebWindow::hide() {
  if (!web_hide(id_)) return Status::Failed(kPageFailure);
  visible_ = false;
  pacer_.noteActivity(Now());
  windows_.hidden(*this);
  return Status::Ok();
}

Status WebWindow::setTitle(std::u16string_view title) {
  bool applied = false;  // the screens set their titles on every tick: mostly no change
  const Status status = title_.set(title, [&](const std::u16string& whole) {
    applied = true;
    return Checked(web_set_title(id_, whole.data(), Length(whole)));
  });
  if (status.ok && applied) windows_.retitled(*this);
  return status;
}

void WebWindow::click(int control, double pressedAt) {
  if (!visible_) return;
  // The second click of a quick double click on the screen before: not for this one.
  if (!std::isnan(pressedAt) && PressPrecedesShow(shownBefore_, shownAt_, ClockMs(pressedAt)))
    return;
  for (std::size_t position = 0; position < order_.size(); ++position) {
    CommandButton& button = buttons_[order_[position]];
    if (button.control != control) continue;
    focus_ = position;
    button.onClick();
    return;
  }
}

void WebWindow::key(Key key, bool shift, bool repeated) {
  if (buttons_.empty()) return;
  const KeyAction action = ScreenKeyAction(key, shift, repeated);
  switch (action) {
    case KeyAction::FocusNext:
    case KeyAction::FocusPrevious:
      focus_ = NextInTabOrder(focus_, order_.size(), action == KeyAction::FocusPrevious);
      web_focus(focused().control);
      break;
    case KeyAction::Press:
      focused().onClick();
      break;
    case KeyAction::None:
      break;
  }
}

void WebWindow::closeRequested() {
  if (framed_ && visible_) events_.onCloseRequest();
}

// Centred in the page, at whole device pixels so that the pictures stay crisp.
void WebWindow::centre(const double (&sizes)[4]) {
  const double ratio = emscripten_get_device_pixel_ratio();
  const auto device = [ratio](double css) { return static_cast<int>(std::lround(css * ratio)); };
  const Rect page{0, 0, device(sizes[2]), device(sizes[3])};
  const Point corner = CentredIn(page, device(sizes[0]), device(sizes[1]));
  web_place(id_, corner.x / ratio, corner.y / ratio);
}

}  // namespace toolkit::web
