#include "toolkit/web/WebToolkit.h"

#include <emscripten.h>

#include <string>
#include <string_view>

#include "toolkit/rules/FatalReport.h"
#include "toolkit/rules/Keys.h"
#include "toolkit/web/Page.h"
#include "toolkit/web/WebWindow.h"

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

// Clears the page but for the line that offers the show again, after a report if any: its
// title, then its text line by line.
EM_JS(void, web_end, (const char16_t* title, int titleLength, const char16_t* text,
                      int textLength), {
  const ui = Module.ui;
  ui.ended = true;
  ui.queue.length = 0;
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  document.title = ui.appTitle;
  const line = ui.make("again-line");
  if (!textLength) return document.body.replaceChildren(line);
  const report = document.createElement("section");
  report.id = "report";
  const heading = document.createElement("h1");
  heading.textContent = ui.text(title, titleLength);
  const body = document.createElement("p");
  body.textContent = ui.text(text, textLength).split(String.fromCharCode(13, 10)).join(String.fromCharCode(10));
  report.append(heading, body);
  document.body.replaceChildren(report, line);
});
// clang-format on

namespace toolkit::web {

namespace {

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

}  // namespace

WebToolkit::WebToolkit() : pacer_(Now()) { web_init(); }

WebToolkit::~WebToolkit() = default;

Status WebToolkit::createWindow(const WindowLayout& layout, WindowEvents& events,
                                std::unique_ptr<Window>& out) {
  const int id = windows_.nextId();
  if (!web_create_window(id, layout.name.data(), Length(layout.name), layout.title.data(),
                         Length(layout.title), layout.border == Border::FixedSingle,
                         layout.programIcon, layout.maximized, layout.blackBackground,
                         Css(layout.clientWidth), Css(layout.clientHeight)))
    return Status::Failed(kPageFailure);
  auto window =
      std::make_unique<WebWindow>(WebWindow::Context{pacer_, windows_}, id, layout, events);
  windows_.add(*window);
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

// The page has no words of its own for why a call failed: the report gives the code alone.
void WebToolkit::fatal(Operation operation, Status status) {
  stop(true, FatalReportText(operation, status.systemError, {}));
}

void WebToolkit::stop(bool failed, std::u16string_view report) {
  pacer_.stop();
  if (failed) EM_ASM({ console.error("ponyara: the program failed"); });
  web_end(kFatalReportTitle.data(), Length(kFatalReportTitle), report.data(), Length(report));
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
      if (WebWindow* window = windows_.find(event.window))
        window->click(event.control, event.pressedAt);
      break;
    case PageEventKind::Close:
      if (WebWindow* window = windows_.find(event.window)) window->closeRequested();
      break;
    case PageEventKind::Key:
      if (WebWindow* window = windows_.active()) window->key(key, shift, repeated);
      break;
    case PageEventKind::Answer:
    case PageEventKind::None:
      break;
  }
}

}  // namespace toolkit::web
