#include "tests/support/ScriptedToolkit.h"

#include <stdexcept>

#include "toolkit/rules/FatalReport.h"

namespace testing_support {

namespace {

// Unwind the program's stack at program end or a fatal failure, as the real toolkit's
// process exit would; caught where the scripted event was delivered.
struct ProgramStopped {};

}  // namespace

// Owned by the ScriptedWindow that made it, so the pointer addLabel hands out is good only as long
// as that window object lives.
class ScriptedLabel final : public toolkit::Label {
 public:
  ScriptedLabel(ScriptedToolkit& toolkit, ScriptedToolkit::Window& window, int control)
      : toolkit_(toolkit), window_(window), control_(control) {}

  toolkit::Status setText(std::u16string_view text) override {
    const toolkit::Status status = toolkit_.record({.op = "setLabel",
                                                    .window = std::string(window_.layout.name),
                                                    .text = std::u16string(text),
                                                    .control = control_});
    if (status.ok) window_.texts.at(static_cast<std::size_t>(control_)) = text;
    return status;
  }

 private:
  ScriptedToolkit& toolkit_;
  ScriptedToolkit::Window& window_;
  int control_;
};

class ScriptedWindow final : public toolkit::Window {
 public:
  ScriptedWindow(ScriptedToolkit& toolkit, ScriptedToolkit::Window& window)
      : toolkit_(toolkit), window_(window) {}

  toolkit::Status addPicture(const toolkit::PictureLayout& layout) override {
    const toolkit::Status status = record("addPicture", {});
    if (!status.ok) return status;
    // The picture gets an empty text so that controls and texts stay the same length and share one
    // index.
    add({.kind = ScriptedToolkit::Kind::Picture,
         .left = layout.left,
         .top = layout.top,
         .width = layout.width,
         .height = layout.height,
         .artwork = layout.artwork},
        {});
    return status;
  }

  toolkit::Status addLabel(const toolkit::LabelLayout& layout, toolkit::Label*& out) override {
    const toolkit::Status status = record("addLabel", layout.text);
    if (!status.ok) return status;
    // The index counts every kind of control: in a window built as picture, label, button, the
    // label is control 1 and the button is 2, the number click expects.
    const int control = add({.kind = ScriptedToolkit::Kind::Label,
                             .left = layout.left,
                             .top = layout.top,
                             .width = layout.width,
                             .height = layout.height,
                             .tabIndex = layout.tabIndex,
                             .autoSize = layout.autoSize},
                            layout.text);
    out = labels_.emplace_back(std::make_unique<ScriptedLabel>(toolkit_, window_, control)).get();
    return status;
  }

  toolkit::Status addButton(const toolkit::ButtonLayout& layout,
                            toolkit::Handler onClick) override {
    const toolkit::Status status = record("addButton", layout.caption);
    if (!status.ok) return status;
    add({.kind = ScriptedToolkit::Kind::Button,
         .left = layout.left,
         .top = layout.top,
         .width = layout.width,
         .height = layout.height,
         .tabIndex = layout.tabIndex,
         .onClick = std::move(onClick)},
        layout.caption);
    return status;
  }

  toolkit::Status startTimer(const toolkit::TimerLayout& layout, toolkit::Handler onTick) override {
    const toolkit::Status status = record("startTimer", {});
    if (!status.ok) return status;
    // No clock runs here: the interval is only kept for tests to read, and the handler fires
    // through tick or tickAll. A second successful call replaces both.
    window_.intervalMs = layout.intervalMs;
    window_.onTick = std::move(onTick);
    return status;
  }

  toolkit::Status show() override {
    const toolkit::Placement placement = toolkit_.stands_.placementOf(window_.id);
    const toolkit::Status status =
        toolkit_.record({.op = "show", .window = name(), .placement = placement});
    if (!status.ok) return status;
    toolkit_.stands_.shown(window_.id, 0);
    if (placement == toolkit::Placement::Centred) {
      const int width = window_.layout.clientWidth / 15, height = window_.layout.clientHeight / 15;
      window_.x = (ScriptedToolkit::kScreenWidth - width) / 2;
      window_.y = (ScriptedToolkit::kScreenHeight - height) / 2;
    }
    window_.visible = true;
    return status;
  }

  toolkit::Status hide() override {
    const toolkit::Status status = toolkit_.record({.op = "hide", .window = name()});
    if (status.ok) window_.visible = false;
    if (status.ok) toolkit_.stands_.hidden(window_.id);
    return status;
  }

  toolkit::Status setTitle(std::u16string_view title) override {
    const toolkit::Status status = record("setTitle", title);
    if (status.ok) window_.title = title;
    return status;
  }

 private:
  std::string name() const { return std::string(window_.layout.name); }
  toolkit::Status record(const char* op, std::u16string_view text) {
    return toolkit_.record({.op = op, .window = name(), .text = std::u16string(text)});
  }
  int add(ScriptedToolkit::Control control, std::u16string_view text) {
    window_.controls.push_back(std::move(control));
    window_.texts.emplace_back(text);
    return static_cast<int>(window_.controls.size() - 1);
  }

  ScriptedToolkit& toolkit_;
  ScriptedToolkit::Window& window_;
  std::vector<std::unique_ptr<ScriptedLabel>> labels_;
};

std::string Call::brief() const { return window.empty() ? op : op + " " + window; }

// Plans add up, and each is used once. With skip 1 on "show", the first matching show succeeds,
// the second fails, and the third succeeds again.
void ScriptedToolkit::failOn(std::string op, std::string window, int skip) {
  failures_.push_back({std::move(op), std::move(window), skip});
}

ScriptedToolkit::Window& ScriptedToolkit::find(const std::string& name) {
  if (Window* w = built(name)) return *w;
  throw std::invalid_argument("no window " + name);
}

const ScriptedToolkit::Window& ScriptedToolkit::window(const std::string& name) const {
  return const_cast<ScriptedToolkit*>(this)->find(name);
}

std::vector<std::string> ScriptedToolkit::visibleWindows() const {
  std::vector<std::string> names;
  for (const auto& w : windows_)
    if (w->visible) names.emplace_back(w->layout.name);
  return names;
}

std::vector<std::string> ScriptedToolkit::briefs() const { return briefsSince(0); }

std::vector<std::string> ScriptedToolkit::briefsSince(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < calls_.size(); ++i) out.push_back(calls_[i].brief());
  return out;
}

std::vector<Call> ScriptedToolkit::boxes() const {
  std::vector<Call> out;
  for (const Call& c : calls_)
    if (c.op == "box") out.push_back(c);
  return out;
}

// Only the outermost delivery catches ProgramStopped. An event fired from whileBoxOpen arrives
// with depth_ at 1; if it ends the program, the exception has to pass through the open messageBox
// and the handler that opened it. Catching it in the inner call would let that handler carry on
// after program end.
void ScriptedToolkit::deliver(const std::function<void()>& event) {
  if (ended_) return;
  if (depth_ > 0) {  // inside an open box: the outer delivery unwinds
    event();
    return;
  }
  ++depth_;
  try {
    event();
  } catch (const ProgramStopped&) {
  }
  --depth_;
}

void ScriptedToolkit::start(const std::function<void()>& entry) { deliver(entry); }

ScriptedToolkit::Window* ScriptedToolkit::built(const std::string& name) {
  for (const auto& w : windows_)
    if (w->layout.name == name) return w.get();
  return nullptr;
}

void ScriptedToolkit::tick(const std::string& name) {
  const Window* w = built(name);
  if (w && w->onTick) deliver([w] { w->onTick(); });
}

void ScriptedToolkit::tickAll() {
  // A tick may load a window: index, never iterate the vector itself.
  for (std::size_t i = 0; i < windows_.size(); ++i)
    if (Window* w = windows_[i].get(); w->onTick) deliver([w] { w->onTick(); });
}

void ScriptedToolkit::click(const std::string& name, int control) {
  const Window* w = built(name);
  if (!w || static_cast<std::size_t>(control) >= w->controls.size()) return;
  const Control& button = w->controls[static_cast<std::size_t>(control)];
  if (button.kind != Kind::Button) throw std::invalid_argument("not a button");
  // As the platforms weigh a click: no handler runs on a hidden screen or while a box is open.
  if (arbiter_.click(toolkit::ClickBy::Button, toolkit::OnScreen(w->visible, std::nullopt)).route !=
      toolkit::Route::ToControl)
    return;
  deliver([&button] { button.onClick(); });
}

void ScriptedToolkit::closeRequest(const std::string& name, toolkit::CloseRequest request) {
  Window* w = built(name);
  if (!w) return;
  switch (arbiter_.closeRequest(request, stands_[w->id].framed, w->visible)) {
    case toolkit::CloseOutcome::Refused:
      break;
    case toolkit::CloseOutcome::ToScreen:
      deliver([w] { w->events->onCloseRequest(); });
      break;
    case toolkit::CloseOutcome::EndsProgram:
      deliver([w] { w->events->onSessionEnd(); });
      break;
  }
}

void ScriptedToolkit::windowFailure(const std::string& name, toolkit::Operation operation) {
  if (Window* w = built(name))
    deliver([w, operation] { w->events->onFailure(operation, toolkit::Status::Failed(5)); });
}

// Sets the position without logging a call, and throws for a window that was never built instead
// of ignoring it as the events do.
void ScriptedToolkit::moveByUser(const std::string& name, int x, int y) {
  Window& w = find(name);
  w.x = x;
  w.y = y;
}

toolkit::Status ScriptedToolkit::record(Call call) {
  // Logged before the failure check, so a call that is made to fail still shows up in calls().
  calls_.push_back(call);
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    if (it->op != call.op || (!it->window.empty() && it->window != call.window)) continue;
    // A plan with skips left uses one up and the search goes on, so a later plan can still fail
    // this same call.
    if (it->skip-- > 0) continue;
    failures_.erase(it);
    return toolkit::Status::Failed(5);
  }
  return toolkit::Status::Ok();
}

toolkit::Status ScriptedToolkit::createWindow(const toolkit::WindowLayout& layout,
                                              toolkit::WindowEvents& events,
                                              std::unique_ptr<toolkit::Window>& out) {
  const toolkit::Status status = record({.op = "createWindow",
                                         .window = std::string(layout.name),
                                         .text = std::u16string(layout.title)});
  if (!status.ok) return status;
  if (!stands_.hasRoom()) return toolkit::Status::Failed(1);
  windows_.push_back(std::make_unique<Window>(Window{.id = stands_.add(layout),
                                                     .layout = layout,
                                                     .events = &events,
                                                     .title = std::u16string(layout.title)}));
  out = std::make_unique<ScriptedWindow>(*this, *windows_.back());
  return status;
}

void ScriptedToolkit::messageBox(std::u16string_view text, std::u16string_view title,
                                 toolkit::BoxKind kind) {
  // Where the user looks (toolkit/rules/WindowStands.h): owned by the screen in front, else
  // unowned over where the screen shown last stood; nowhere in particular before the first
  // show.
  std::string owner, over;
  if (const auto id = stands_.boxOwner()) owner = windows_.at(*id)->layout.name;
  if (const auto id = stands_.boxPlace()) over = windows_.at(*id)->layout.name;
  Call box{.op = "box",
           .window = owner,
           .over = over,
           .text = std::u16string(text),
           .title = std::u16string(title),
           .style = static_cast<unsigned>(kind)};
  calls_.push_back(box);
  struct Open {
    toolkit::InputArbiter& arbiter;
    explicit Open(toolkit::InputArbiter& input) : arbiter(input) { arbiter.boxOpened(); }
    ~Open() { arbiter.boxAnswered(); }
  } open(arbiter_);
  if (whileBoxOpen) whileBoxOpen(box);
}

// Settles all state before the throw, since nothing after it runs. Call it only from within start
// or a delivered event, because deliver is the one place that catches ProgramStopped.
void ScriptedToolkit::end() {
  calls_.push_back({.op = "end"});
  for (const auto& w : windows_) w->visible = false;
  ended_ = true;
  throw ProgramStopped{};
}

// Stops the program as end does, but logs the operation and keeps it for fatalOperation; the
// status is not kept.
void ScriptedToolkit::fatal(toolkit::Operation operation, toolkit::Status) {
  calls_.push_back({.op = "fatal", .text = std::u16string(toolkit::OperationName(operation))});
  fatal_ = operation;
  for (const auto& w : windows_) w->visible = false;
  ended_ = true;
  throw ProgramStopped{};
}

}  // namespace testing_support
