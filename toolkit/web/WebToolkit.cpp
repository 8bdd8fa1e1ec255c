#include "toolkit/web/WebToolkit.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/rules/FatalReport.h"
#include "toolkit/rules/Keys.h"
#include "toolkit/web/Page.h"
#include "toolkit/web/PageEvents.h"
#include "toolkit/web/WebWindow.h"

namespace toolkit::web {

namespace {

// The box's icon and alert sound, from the icon field of the style as Windows reads it:
// 0x10 stop, 0x40 information; any other value, 0x70 among them, shows no icon and plays
// the default sound.
std::string_view AlertOf(BoxStyle style) {
  switch (static_cast<unsigned>(style) & 0xF0u) {
    case 0x10:
      return "stop";
    case 0x40:
      return "information";
  }
  return "default";
}

}  // namespace

WebToolkit::WebToolkit() {
  for (const PageName& name : kPageNames)
    web_name(name.group.data(), Length(name.group), name.name.data(), Length(name.name),
             name.value);
  web_init();
}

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
  Note(pacer_, Activity::BoxOpened);
  const int box = ++nextBox_;
  const std::string_view alert = AlertOf(style);
  web_open_box(box, text.data(), Length(text), title.data(), Length(title), alert.data(),
               Length(alert));
  ++openBoxes_;
  while (!pump(box)) {
  }
  --openBoxes_;
  web_close_box(box);
  Note(pacer_, Activity::BoxClosed);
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
  web_end(failed, kFatalReportTitle.data(), Length(kFatalReportTitle), report.data(),
          Length(report));
  for (;;) web_forever();
}

bool WebToolkit::pump(int box) {
  const std::uint64_t now = Now();
  // At rest nothing is due: the page waits for its next event, for as long as it takes.
  double timeoutMs = std::numeric_limits<double>::infinity();
  if (const std::optional<std::uint64_t> pace = pacer_.pace(now)) {
    const std::uint64_t due = lastBeat_ + *pace;
    if (now >= due) {
      lastBeat_ = now;
      pacer_.beat(now);
      return false;
    }
    timeoutMs = static_cast<double>(due - now);
  }
  PageEvent event;
  const auto kind = static_cast<PageEventKind>(web_wait(timeoutMs, &event));
  bool answered = false;
  if (kind != PageEventKind::None) {
    Note(pacer_, ActivityOf(kind));
    dispatch(kind, event, box, answered);
  }
  return answered;
}

void WebToolkit::dispatch(PageEventKind kind, const PageEvent& event, int box, bool& answered) {
  const auto key = static_cast<Key>(event.key);
  const bool shift = event.flags & kShiftFlag, repeated = event.flags & kRepeatedFlag;
  if (kind == PageEventKind::Key) {
    WebWindow* screen = windows_.active();
    switch (KeyTargetOf(openBoxes_ > 0, screen != nullptr)) {
      case KeyTarget::Box:
        answered = BoxTakesKey(repeated) && KeyAnswersBox(key, repeated);
        break;
      case KeyTarget::Screen:
        screen->key(key, shift, repeated);
        break;
      case KeyTarget::Nothing:
        break;
    }
    return;
  }
  if (openBoxes_ > 0) {
    // A box is modal: the screens take no input until it is answered. Only the innermost
    // box's loop runs, so an answer is for that box.
    answered = kind == PageEventKind::Answer && event.control == box;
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
    case PageEventKind::Answer:
    case PageEventKind::None:
      break;
  }
}

}  // namespace toolkit::web
