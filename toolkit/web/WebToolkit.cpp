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
  if (!windows_.hasRoom()) return Status::Failed(kPageFailure);
  const int id = windows_.nextId();
  const WindowStand stand = StandOf(layout);
  if (!web_create_window(id, layout.name.data(), Length(layout.name), layout.title.data(),
                         Length(layout.title), stand.framed, layout.programIcon, stand.covering,
                         layout.blackBackground, Css(layout.clientWidth), Css(layout.clientHeight)))
    return Status::Failed(kPageFailure);
  auto window =
      std::make_unique<WebWindow>(WebWindow::Context{pacer_, windows_}, id, layout, events);
  windows_.add(*window, layout);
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
  input_.boxOpened();
  while (!pump(box)) {
  }
  note(input_.boxAnswered());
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
  // Every event of the page, in every loop, comes here.
  note(InputArbiter::Seen(ActivityOf(kind)));
  switch (kind) {
    case PageEventKind::Key:
      return key(event);
    case PageEventKind::Click:
    case PageEventKind::Close:
    case PageEventKind::Answer:
      return pointer(kind, event, box);
    case PageEventKind::Resize:
      // Boxes or not, a window whose caption bar left the page comes back.
      windows_.keepInReach();
      break;
    case PageEventKind::None:
      break;
  }
  return false;
}

Verdict WebToolkit::note(const Verdict& verdict) {
  if (verdict.quickensPace) pacer_.noteActivity();
  return verdict;
}

bool WebToolkit::key(const PageEvent& event) {
  WebWindow* screen = windows_.active();
  const KeyStroke stroke{static_cast<Key>(event.key), (event.flags & kShiftFlag) != 0,
                         (event.flags & kRepeatedFlag) != 0};
  const Verdict verdict =
      note(input_.key(stroke, screen ? std::optional(screen->focusAt()) : std::nullopt));
  switch (verdict.route) {
    case Route::AnswerBox:
      return true;
    case Route::MoveFocus:
      screen->moveFocus(verdict.focus);
      break;
    case Route::PressFocused:
      screen->pressFocused();
      break;
    default:
      break;
  }
  return false;
}

bool WebToolkit::pointer(PageEventKind kind, const PageEvent& event, int box) {
  WebWindow* window = kind == PageEventKind::Answer ? nullptr : windows_.find(event.window);
  if (kind != PageEventKind::Answer && !window) return false;
  const Landing landing = window ? window->stands() : OnBox();
  // Its press, where the page saw one (a click from assistive technology has none).
  const bool pressed = !std::isnan(event.pressedAt);
  if (pressed) {
    const Verdict verdict =
        note(input_.press({ClockMs(event.pressedAt), event.pressedX, event.pressedY}, landing));
    if (verdict.route == Route::Drop) {
      input_.release();
      return false;
    }
  }
  bool answered = false;
  switch (kind) {
    case PageEventKind::Answer:
      // Only the innermost box's loop runs, so an answer is for that box.
      answered = input_.boxOpen() && event.control == box;
      break;
    case PageEventKind::Close:
      if (input_.closeRequest(CloseRequest::Window, window->stand().framed,
                              window->stand().shown) == CloseOutcome::ToScreen)
        window->closeRequested();
      break;
    case PageEventKind::Click:
      if (note(input_.click(ClickBy::Button, landing)).route == Route::ToControl)
        window->click(event.control);
      break;
    default:
      break;
  }
  if (pressed) input_.release();
  return answered;
}

}  // namespace toolkit::web
