#include "toolkit/web/WebToolkit.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <string>
#include <string_view>

#include "toolkit/Geometry.h"
#include "toolkit/PressFilter.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabOrder.h"

// The page's side. Elements come from the templates of the page (shell.html); what the
// user does is queued as plain records and handed to the program when it waits.
// clang-format off
EM_JS(void, web_init, (), {
  const ui = Module.ui = {
    queue: [], wake: null, win: [], ctl: [], box: [], z: 0, ended: false,
    appTitle: document.title,
    text(pointer, length) {
      const start = pointer >> 1;
      return String.fromCharCode.apply(null, HEAPU16.subarray(start, start + length));
    },
    ascii(pointer, length) {
      return String.fromCharCode.apply(null, HEAPU8.subarray(pointer, pointer + length));
    },
    make(name) {
      return document.getElementById(name).content.firstElementChild.cloneNode(true);
    },
    push(event) {
      if (ui.ended) return;
      const wake = ui.wake;
      ui.wake = null;
      if (wake) wake(event); else ui.queue.push(event);
    },
  };
  const keys = {"Tab": 0, "Enter": 1, " ": 2, "Escape": 3};
  document.addEventListener("keydown", event => {
    if (ui.ended) return;
    const key = keys[event.key] ?? 4;
    if (key <= 2 || (key == 3 && ui.box.some(Boolean))) event.preventDefault();
    ui.push({kind: 3, key, flags: (event.shiftKey ? 1 : 0) | (event.repeat ? 2 : 0)});
  }, true);
  document.addEventListener("keyup", event => {
    if (event.key == " ") event.preventDefault();
  }, true);
  document.addEventListener("pointerdown", event => {
    const button = event.target.closest("button[data-ctl]");
    if (button) button.pressedAt = event.timeStamp;
    const caption = event.target.closest(".window > header");
    if (!caption || event.target.closest(".close") || event.button != 0) return;
    // Dragging a window by its caption bar.
    const frame = caption.parentElement, ratio = devicePixelRatio;
    const x = event.clientX, y = event.clientY;
    const left = parseFloat(frame.style.left), top = parseFloat(frame.style.top);
    const snap = value => Math.round(value * ratio) / ratio + "px";
    const move = m => {
      frame.style.left = snap(left + m.clientX - x);
      frame.style.top = snap(Math.max(0, top + m.clientY - y));
    };
    const done = () => {
      caption.removeEventListener("pointermove", move);
      caption.removeEventListener("pointerup", done);
      caption.removeEventListener("pointercancel", done);
    };
    caption.setPointerCapture(event.pointerId);
    caption.addEventListener("pointermove", move);
    caption.addEventListener("pointerup", done);
    caption.addEventListener("pointercancel", done);
  }, true);
  // A press on a window outside its buttons leaves the focus where it is, as on Windows.
  document.addEventListener("mousedown", event => {
    if (event.target.closest(".window") && !event.target.closest("button[data-ctl]"))
      event.preventDefault();
  }, true);
  document.addEventListener("click", event => {
    const target = event.target;
    const button = target.closest("button[data-ctl]");
    const dialog = target.closest("dialog[data-box]");
    const frame = target.closest(".window");
    // Keys are the program's own business: a click made by a key (detail 0) is dropped.
    if (button && event.detail > 0)
      ui.push({kind: 1, window: +button.dataset.win, control: +button.dataset.ctl,
               at: button.pressedAt ?? NaN});
    else if (dialog && (target.closest(".close") || (target.closest(".ok") && event.detail > 0)))
      ui.push({kind: 4, control: +dialog.dataset.box});
    else if (frame && target.closest(".close"))
      ui.push({kind: 2, window: +frame.dataset.win});
  });
});

EM_ASYNC_JS(int, web_wait, (double timeoutMs, toolkit::web::PageEvent* out), {
  const ui = Module.ui;
  let event = ui.queue.shift();
  if (!event) {
    event = await new Promise(resolve => {
      const timer = setTimeout(() => { ui.wake = null; resolve(null); }, timeoutMs);
      ui.wake = e => { clearTimeout(timer); resolve(e); };
    });
  }
  if (!event) return 0;
  const at = out >> 2;
  HEAP32[at] = event.window | 0;
  HEAP32[at + 1] = event.control | 0;
  HEAP32[at + 2] = event.key | 0;
  HEAP32[at + 3] = event.flags | 0;
  HEAPF64[(out >> 3) + 2] = event.at ?? NaN;
  return event.kind;
});

// Never resolves: what follows program end.
EM_ASYNC_JS(void, web_forever, (), {
  await new Promise(() => {});
});

EM_JS(int, web_create_window, (int id, const char* name, int nameLength, const char16_t* title,
                               int titleLength, int framed, int icon, int covering, int black,
                               int width, int height), {
  const ui = Module.ui;
  const frame = ui.make("window");
  frame.dataset.win = id;
  frame.dataset.name = ui.ascii(name, nameLength);
  frame.style.display = "none";
  if (!framed) frame.querySelector("header").remove();
  else if (!icon) frame.querySelector("header img").remove();
  frame.caption = ui.text(title, titleLength);
  if (framed) frame.querySelector(".title").textContent = frame.caption;
  if (covering) frame.classList.add("covering");
  if (black) frame.classList.add("black");
  const client = frame.querySelector(".client");
  if (!covering) {
    client.style.width = width + "px";
    client.style.height = height + "px";
  }
  document.getElementById("desktop").append(frame);
  ui.win[id] = frame;
  return 1;
});

EM_JS(int, web_add_picture, (int window, int id, const char* file, int fileLength, int left,
                             int top, int width, int height), {
  const ui = Module.ui;
  const picture = document.createElement("img");
  picture.src = ui.ascii(file, fileLength);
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

// A negative length gives the page its own title back.
EM_JS(void, web_page_title, (const char16_t* title, int length), {
  document.title = length < 0 ? Module.ui.appTitle : Module.ui.text(title, length);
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

EM_JS(void, web_open_box, (int id, const char16_t* text, int textLength, const char16_t* title,
                           int titleLength, const char* icon, int iconLength), {
  const ui = Module.ui;
  const dialog = ui.make("box");
  dialog.dataset.box = id;
  dialog.querySelector(".title").textContent = ui.text(title, titleLength);
  dialog.querySelector(".text").textContent = ui.text(text, textLength).split(String.fromCharCode(13, 10)).join(String.fromCharCode(10));
  const kept = ui.ascii(icon, iconLength);
  for (const picture of dialog.querySelectorAll("[data-icon]"))
    if (picture.dataset.icon != kept) picture.remove();
  dialog.addEventListener("cancel", event => event.preventDefault());
  document.body.append(dialog);
  ui.box[id] = dialog;
  dialog.showModal();
  dialog.querySelector(".ok").focus();
});

EM_JS(void, web_close_box, (int id), {
  const dialog = Module.ui.box[id];
  delete Module.ui.box[id];
  dialog.close();
  dialog.remove();
});

// Clears the page but for the line that offers the show again, after a report if any.
EM_JS(void, web_end, (const char16_t* report, int length), {
  const ui = Module.ui;
  ui.ended = true;
  ui.queue.length = 0;
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  document.title = ui.appTitle;
  const line = ui.make("again-line");
  if (length) line.prepend(ui.text(report, length) + " ");
  document.body.replaceChildren(line);
});
// clang-format on

namespace toolkit::web {

namespace {

constexpr std::uint32_t kPageFailure = 1;  // the page lacks an element the call needs

constexpr Status Checked(int ok) { return ok ? Status::Ok() : Status::Failed(kPageFailure); }

std::uint64_t Now() { return static_cast<std::uint64_t>(emscripten_get_now()); }

// The page's clock as the press rule counts it: whole milliseconds that wrap around.
std::uint32_t ClockMs(double ms) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

// CSS pixels at 96 dpi: 15 twips each. The browser scales them with its zoom and the
// display's pixel ratio.
int Css(int twips) { return TwipsToPixels(twips, kDefaultDpi); }

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::string_view FileOf(Artwork artwork) {
  switch (artwork) {
    case Artwork::InfoBubble:
      return "info-bubble.gif";
    case Artwork::QuestionBubble:
      return "question-bubble.gif";
  }
  return "";
}

// The icon field of the style, as Windows reads it: 0x10 stop, 0x40 information; any other
// value, 0x70 among them, shows none.
std::string_view IconOf(BoxStyle style) {
  switch (static_cast<unsigned>(style) & 0xF0u) {
    case 0x10:
      return "stop";
    case 0x40:
      return "information";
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

class WebWindow final : public Window {
 public:
  WebWindow(WebToolkit& toolkit, int id, const WindowLayout& layout, WindowEvents& events)
      : toolkit_(toolkit),
        id_(id),
        events_(events),
        framed_(layout.border == Border::FixedSingle),
        covering_(layout.maximized),
        taskbarEntry_(layout.taskbarEntry),
        title_(layout.title) {}

  ~WebWindow() override { toolkit_.forget(*this); }

  Status addPicture(const PictureLayout& layout, Picture*& out) override {
    const std::string_view file = FileOf(layout.artwork);
    const int control = toolkit_.newControlId();
    if (!web_add_picture(id_, control, file.data(), Length(file), Css(layout.left), Css(layout.top),
                         Css(layout.width), Css(layout.height)))
      return Status::Failed(kPageFailure);
    out = keep(std::make_unique<WebPicture>());
    return Status::Ok();
  }

  Status addLabel(const LabelLayout& layout, Label*& out) override {
    const int control = toolkit_.newControlId();
    if (!web_add_label(id_, control, layout.text.data(), Length(layout.text), Css(layout.left),
                       Css(layout.top), Css(layout.width), Css(layout.height), layout.autoSize))
      return Status::Failed(kPageFailure);
    out = keep(std::make_unique<WebLabel>(control, layout.text));
    return Status::Ok();
  }

  Status addButton(const ButtonLayout& layout, Handler onClick, Button*& out) override {
    const int control = toolkit_.newControlId();
    if (!web_add_button(id_, control, layout.caption.data(), Length(layout.caption),
                        Css(layout.left), Css(layout.top), Css(layout.width), Css(layout.height)))
      return Status::Failed(kPageFailure);
    buttons_.push_back({control, layout.tabIndex, std::move(onClick)});
    std::vector<int> tabIndices;
    for (const CommandButton& button : buttons_) tabIndices.push_back(button.tabIndex);
    order_ = TabOrder(tabIndices);
    focus_ = 0;
    out = keep(std::make_unique<WebButton>());
    return Status::Ok();
  }

  Status startTimer(const TimerLayout& layout, Handler onTick, Timer*& out) override {
    toolkit_.pacer().add(static_cast<std::uint64_t>(layout.intervalMs), Now(), std::move(onTick));
    out = keep(std::make_unique<WebTimer>());
    return Status::Ok();
  }

  Status show(Placement placement) override {
    double sizes[4] = {};
    if (!web_show(id_, sizes)) return Status::Failed(kPageFailure);
    if (!covering_ && (placement == Placement::Centred || !shownBefore_)) centre(sizes);
    visible_ = true;
    shownBefore_ = true;
    shownAt_ = ClockMs(emscripten_get_now());
    if (!buttons_.empty()) web_focus(focused().control);
    toolkit_.windowShown(*this);
    return Status::Ok();
  }

  Status hide() override {
    if (!web_hide(id_)) return Status::Failed(kPageFailure);
    visible_ = false;
    toolkit_.windowHidden(*this);
    return Status::Ok();
  }

  Status setTitle(std::u16string_view title) override {
    bool applied = false;  // the screens set their titles on every tick: mostly no change
    const Status status = title_.set(title, [&](const std::u16string& whole) {
      applied = true;
      return Checked(web_set_title(id_, whole.data(), Length(whole)));
    });
    if (status.ok && applied) toolkit_.windowRetitled(*this);
    return status;
  }

  // A mouse click on one of the buttons; `pressedAt` is when its press was made.
  void click(int control, double pressedAt) {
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

  void key(Key key, bool shift, bool repeated) {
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

  void closeRequested() {
    if (framed_ && visible_) events_.onCloseRequest();
  }

  int id() const { return id_; }
  bool visible() const { return visible_; }
  bool taskbarEntry() const { return taskbarEntry_; }
  const std::u16string& title() const { return title_.text(); }
  std::uint64_t shownOrder = 0;  // when it was last shown, counted in shows

 private:
  struct CommandButton {
    int control;
    int tabIndex;
    Handler onClick;
  };

  template <class C>
  C* keep(std::unique_ptr<C> control) {
    C* kept = control.get();
    controls_.push_back(std::move(control));
    return kept;
  }

  CommandButton& focused() { return buttons_[order_[focus_]]; }

  // Centred in the page, at whole device pixels so that the pictures stay crisp.
  void centre(const double (&sizes)[4]) {
    const double ratio = emscripten_get_device_pixel_ratio();
    const auto device = [ratio](double css) { return static_cast<int>(std::lround(css * ratio)); };
    const Rect page{0, 0, device(sizes[2]), device(sizes[3])};
    const Point corner = CentredIn(page, device(sizes[0]), device(sizes[1]));
    web_place(id_, corner.x / ratio, corner.y / ratio);
  }

  WebToolkit& toolkit_;
  const int id_;
  WindowEvents& events_;
  const bool framed_, covering_, taskbarEntry_;
  ShownText title_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<CommandButton> buttons_;  // in layout order
  std::vector<std::size_t> order_;      // positions in buttons_, in tab order
  std::size_t focus_ = 0;               // position in order_
  bool visible_ = false;
  bool shownBefore_ = false;
  std::uint32_t shownAt_ = 0;
};

WebToolkit::WebToolkit() : pacer_(Now()) { web_init(); }

WebToolkit::~WebToolkit() = default;

Status WebToolkit::createWindow(const WindowLayout& layout, WindowEvents& events,
                                std::unique_ptr<Window>& out) {
  const int id = static_cast<int>(windows_.size());
  if (!web_create_window(id, layout.name.data(), Length(layout.name), layout.title.data(),
                         Length(layout.title), layout.border == Border::FixedSingle,
                         layout.programIcon, layout.maximized, layout.blackBackground,
                         Css(layout.clientWidth), Css(layout.clientHeight)))
    return Status::Failed(kPageFailure);
  auto window = std::make_unique<WebWindow>(*this, id, layout, events);
  windows_.push_back(window.get());
  out = std::move(window);
  return Status::Ok();
}

int WebToolkit::messageBox(std::u16string_view text, std::u16string_view title, BoxStyle style) {
  noteActivity();
  const int box = ++nextBox_;
  const std::string_view icon = IconOf(style);
  web_open_box(box, text.data(), Length(text), title.data(), Length(title), icon.data(),
               Length(icon));
  ++openBoxes_;
  while (!pump(box)) {
  }
  --openBoxes_;
  web_close_box(box);
  noteActivity();
  return 1;  // OK
}

void WebToolkit::run() {
  for (;;) pump(0);
}

void WebToolkit::end() { stop(false, {}); }

void WebToolkit::fatal(Operation operation, Status status) {
  const std::string code = std::to_string(status.systemError);
  std::u16string report = std::u16string(OperationName(operation)) + u"に失敗しました（";
  report.append(code.begin(), code.end());
  report += u"）。";
  stop(true, report);
}

void WebToolkit::stop(bool failed, std::u16string_view report) {
  pacer_.stop();
  if (failed) EM_ASM({ console.error("ponyara: the program failed"); });
  web_end(report.data(), Length(report));
  for (;;) web_forever();
}

void WebToolkit::noteActivity() { pacer_.noteActivity(Now()); }

bool WebToolkit::pump(int box) {
  const std::uint64_t now = Now();
  const std::uint64_t due = lastBeat_ + pacer_.pace(now);
  if (now >= due) {
    lastBeat_ = now;
    pacer_.beat(now);
    return false;
  }
  PageEvent event;
  const auto kind = static_cast<PageEventKind>(web_wait(static_cast<double>(due - now), &event));
  bool answered = false;
  if (kind != PageEventKind::None) {
    noteActivity();
    dispatch(kind, event, box, answered);
  }
  return answered;
}

void WebToolkit::dispatch(PageEventKind kind, const PageEvent& event, int box, bool& answered) {
  const auto key = static_cast<Key>(event.key);
  const bool shift = event.flags & 1, repeated = event.flags & 2;
  if (openBoxes_ > 0) {
    // A box is modal: the screens take no input until it is answered. Only the innermost
    // box's loop runs, so an answer is for that box.
    answered = (kind == PageEventKind::Answer && event.control == box) ||
               (kind == PageEventKind::Key && KeyAnswersBox(key, repeated));
    return;
  }
  switch (kind) {
    case PageEventKind::Click:
      if (WebWindow* window = find(event.window)) window->click(event.control, event.pressedAt);
      break;
    case PageEventKind::Close:
      if (WebWindow* window = find(event.window)) window->closeRequested();
      break;
    case PageEventKind::Key:
      if (WebWindow* window = active()) window->key(key, shift, repeated);
      break;
    case PageEventKind::Answer:
    case PageEventKind::None:
      break;
  }
}

WebWindow* WebToolkit::find(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= windows_.size()) return nullptr;
  return windows_[static_cast<std::size_t>(id)];
}

WebWindow* WebToolkit::active() const {
  WebWindow* latest = nullptr;
  for (WebWindow* window : windows_)
    if (window && window->visible() && (!latest || window->shownOrder > latest->shownOrder))
      latest = window;
  return latest;
}

void WebToolkit::windowShown(WebWindow& window) {
  window.shownOrder = ++showCount_;
  noteActivity();
  updatePageTitle();
}

void WebToolkit::windowHidden(WebWindow&) {
  noteActivity();
  updatePageTitle();
}

void WebToolkit::windowRetitled(WebWindow& window) {
  if (window.visible()) updatePageTitle();
}

void WebToolkit::forget(WebWindow& window) {
  for (WebWindow*& known : windows_)
    if (known == &window) known = nullptr;
}

// The page's title is what the taskbar would show: the title of the latest shown screen
// that has a taskbar entry, or the page's own while none is up.
void WebToolkit::updatePageTitle() {
  WebWindow* shown = nullptr;
  for (WebWindow* window : windows_)
    if (window && window->visible() && window->taskbarEntry() &&
        (!shown || window->shownOrder > shown->shownOrder))
      shown = window;
  const std::u16string* title = shown ? &shown->title() : nullptr;
  if (title ? (pageTitleShown_ && *title == pageTitle_) : !pageTitleShown_) return;
  pageTitleShown_ = title != nullptr;
  if (title) {
    pageTitle_ = *title;
    web_page_title(pageTitle_.data(), Length(pageTitle_));
  } else {
    web_page_title(nullptr, -1);
  }
}

}  // namespace toolkit::web
