#include "toolkit/web/WebToolkit.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/rules/BoxCopy.h"
#include "toolkit/rules/FatalReport.h"
#include "toolkit/rules/Keys.h"
#include "toolkit/web/Page.h"
#include "toolkit/web/PageEvents.h"
#include "toolkit/web/WebWindow.h"

namespace toolkit::web {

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
  auto window = std::make_unique<WebWindow>(WebWindow::Context{pacer_, presses_, windows_}, id,
                                            layout, events);
  windows_.add(*window);
  out = std::move(window);
  return Status::Ok();
}

void WebToolkit::messageBox(std::u16string_view text, std::u16string_view title, BoxKind kind) {
  const int box = ++nextBox_;
  const std::string_view alert = BoxKindName(kind);
  // Its one button, and what Ctrl+C on it copies.
  const std::u16string copy = BoxCopyText(title, text, {&kOkCaption, 1});
  web_open_box(box, text.data(), Length(text), title.data(), Length(title), alert.data(),
               Length(alert), kOkCaption.data(), Length(kOkCaption), copy.data(), Length(copy));
  ++openBoxes_;
  while (!pump(box)) {
  }
  --openBoxes_;
  web_close_box(box);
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
  web_release();
  web_end(failed, kFatalReportTitle.data(), Length(kFatalReportTitle), report.data(),
          Length(report));
  for (;;) web_forever();
}

bool WebToolkit::pump(int box) {
  // The pacer's wait counts from now; at rest nothing is due, and the page waits for its
  // next event for as long as it takes.
  const std::optional<std::uint64_t> pace = pacer_.pace(Now());
  const double timeoutMs =
      pace ? static_cast<double>(*pace) : std::numeric_limits<double>::infinity();
  PageEvent event;
  const auto kind = static_cast<PageEventKind>(web_wait(timeoutMs, &event));
  if (kind == PageEventKind::None) {
    pacer_.beat(Now());
    return false;
  }
  // Every event of the page, in every loop, comes here: the one place activity is noted.
  Note(pacer_, ActivityOf(kind));
  bool answered = false;
  dispatch(kind, event, box, answered);
  return answered;
}

void WebToolkit::dispatch(PageEventKind kind, const PageEvent& event, int box, bool& answered) {
  const auto key = static_cast<Key>(event.key);
  const bool shift = event.flags & kShiftFlag, repeated = event.flags & kRepeatedFlag;
  if (kind == PageEventKind::Key) {
    WebWindow* screen = windows_.active();
    switch (KeyTargetOf(openBoxes_ > 0, screen != nullptr)) {
      case KeyTarget::Box:
        answered = KeyGoesOn(KeyTarget::Box, KeyOwner::Program, repeated) && KeyAnswersBox(key);
        break;
      case KeyTarget::Screen:
        screen->key(key, shift, repeated);
        break;
      case KeyTarget::Nothing:
        break;
    }
    return;
  }
  // Boxes or not, a window whose caption bar left the page comes back.
  if (kind == PageEventKind::Resize) return windows_.keepInReach();
  // A click on a button, a close box or a box's OK: the second click of a double click
  // whose first changed the screen presses none of them.
  const bool pressed = !std::isnan(event.pressedAt);
  if (pressed && !presses_.passes({ClockMs(event.pressedAt), event.pressedX, event.pressedY}))
    return;
  dispatchPress(kind, event, box, answered);
  if (pressed) presses_.released();
}

void WebToolkit::dispatchPress(PageEventKind kind, const PageEvent& event, int box,
                               bool& answered) {
  if (kind == PageEventKind::Close) {
    if (WebWindow* window = windows_.find(event.window)) window->closeRequested(openBoxes_ > 0);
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
    case PageEventKind::Key:
    case PageEventKind::Answer:
    case PageEventKind::Resize:
    case PageEventKind::None:
      break;
  }
}

}  // namespace toolkit::web
