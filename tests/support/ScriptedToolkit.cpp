#include "tests/support/ScriptedToolkit.h"

#include <stdexcept>

namespace testing_support {

namespace {

// Unwind the program's stack at program end or a fatal failure, as the real toolkit's
// process exit would; caught where the scripted event was delivered.
struct ProgramStopped {};

}  // namespace

std::string Call::brief() const { return window.empty() ? op : op + " " + window; }

void ScriptedToolkit::failOn(std::string op, std::string window, int skip) {
  failures_.push_back({std::move(op), std::move(window), skip});
}

ScriptedToolkit::Window& ScriptedToolkit::find(const std::string& name) {
  for (Window& w : windows_)
    if (w.layout.name == name) return w;
  throw std::invalid_argument("no window " + name);
}

const ScriptedToolkit::Window& ScriptedToolkit::window(const std::string& name) const {
  return const_cast<ScriptedToolkit*>(this)->find(name);
}

bool ScriptedToolkit::loaded(const std::string& name) const {
  for (const Window& w : windows_)
    if (w.layout.name == name) return true;
  return false;
}

std::vector<std::string> ScriptedToolkit::visibleWindows() const {
  std::vector<std::string> names;
  for (const Window& w : windows_)
    if (w.visible) names.emplace_back(w.layout.name);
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

void ScriptedToolkit::tick(const std::string& name) {
  if (ended_) return;
  Window& w = find(name);
  if (w.intervalMs > 0) deliver([&w] { w.events->onTick(); });
}

void ScriptedToolkit::tickAll() {
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    // A tick may load a window: index, never iterate the vector itself.
    if (windows_[i].intervalMs > 0) deliver([this, i] { windows_[i].events->onTick(); });
  }
}

void ScriptedToolkit::click(const std::string& name, toolkit::ControlId control) {
  if (ended_) return;
  Window& w = find(name);
  deliver([&w, control] { w.events->onClick(control); });
}

void ScriptedToolkit::closeRequest(const std::string& name) {
  if (ended_) return;
  Window& w = find(name);
  deliver([&w] { w.events->onCloseRequest(); });
}

void ScriptedToolkit::moveByUser(const std::string& name, int x, int y) {
  Window& w = find(name);
  w.x = x;
  w.y = y;
}

toolkit::Status ScriptedToolkit::record(Call call) {
  calls_.push_back(call);
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    if (it->op != call.op || (!it->window.empty() && it->window != call.window)) continue;
    if (it->skip-- > 0) continue;
    failures_.erase(it);
    return toolkit::Status::Failed(5);
  }
  return toolkit::Status::Ok();
}

toolkit::Status ScriptedToolkit::createWindow(const toolkit::WindowSpec& layout,
                                              toolkit::WindowEvents& events,
                                              toolkit::WindowId& out) {
  const toolkit::Status status = record({.op = "createWindow",
                                         .window = std::string(layout.name),
                                         .text = std::u16string(layout.title)});
  if (!status.ok) return status;
  out = static_cast<toolkit::WindowId>(windows_.size());
  windows_.push_back({.layout = layout, .events = &events, .title = std::u16string(layout.title)});
  return status;
}

toolkit::Status ScriptedToolkit::addButton(toolkit::WindowId id,
                                           const toolkit::ButtonSpec& layout) {
  const toolkit::Status status =
      record({.op = "addButton", .window = nameOf(id), .text = std::u16string(layout.caption)});
  if (status.ok) windows_[id].texts.emplace_back(layout.caption);
  return status;
}

toolkit::Status ScriptedToolkit::addLabel(toolkit::WindowId id, const toolkit::LabelSpec& layout) {
  const toolkit::Status status =
      record({.op = "addLabel", .window = nameOf(id), .text = std::u16string(layout.text)});
  if (status.ok) windows_[id].texts.emplace_back(layout.text);
  return status;
}

toolkit::Status ScriptedToolkit::addPicture(toolkit::WindowId id, const toolkit::PictureSpec&) {
  const toolkit::Status status = record({.op = "addPicture", .window = nameOf(id)});
  if (status.ok) windows_[id].texts.emplace_back();
  return status;
}

toolkit::Status ScriptedToolkit::startTimer(toolkit::WindowId id, int intervalMs) {
  const toolkit::Status status = record({.op = "startTimer", .window = nameOf(id)});
  if (status.ok) windows_[id].intervalMs = intervalMs;
  return status;
}

toolkit::Status ScriptedToolkit::show(toolkit::WindowId id, toolkit::Placement placement) {
  const toolkit::Status status =
      record({.op = "show", .window = nameOf(id), .placement = placement});
  if (!status.ok) return status;
  Window& w = windows_[id];
  if (placement == toolkit::Placement::Centred) {
    const int width = w.layout.clientWidth / 15, height = w.layout.clientHeight / 15;
    w.x = (kScreenWidth - width) / 2;
    w.y = (kScreenHeight - height) / 2;
  }
  w.visible = true;
  return status;
}

toolkit::Status ScriptedToolkit::hide(toolkit::WindowId id) {
  const toolkit::Status status = record({.op = "hide", .window = nameOf(id)});
  if (status.ok) windows_[id].visible = false;
  return status;
}

toolkit::Status ScriptedToolkit::setTitle(toolkit::WindowId id, std::u16string_view title) {
  const toolkit::Status status =
      record({.op = "setTitle", .window = nameOf(id), .text = std::u16string(title)});
  if (status.ok) windows_[id].title = title;
  return status;
}

toolkit::Status ScriptedToolkit::setLabelText(toolkit::WindowId id, toolkit::ControlId label,
                                              std::u16string_view text) {
  const toolkit::Status status = record(
      {.op = "setLabel", .window = nameOf(id), .text = std::u16string(text), .control = label});
  if (status.ok) windows_[id].texts.at(static_cast<std::size_t>(label)) = text;
  return status;
}

int ScriptedToolkit::messageBox(std::u16string_view text, std::u16string_view title,
                                toolkit::BoxStyle style) {
  // Owned by the program's visible window, if there is one.
  std::string owner;
  for (const Window& w : windows_)
    if (w.visible) owner = w.layout.name;
  Call box{.op = "box",
           .window = owner,
           .text = std::u16string(text),
           .title = std::u16string(title),
           .style = static_cast<unsigned>(style)};
  calls_.push_back(box);
  if (whileBoxOpen) whileBoxOpen(box);
  return 1;
}

void ScriptedToolkit::end() {
  calls_.push_back({.op = "end"});
  for (Window& w : windows_) w.visible = false;
  ended_ = true;
  throw ProgramStopped{};
}

void ScriptedToolkit::fatal(toolkit::Operation operation, toolkit::Status) {
  calls_.push_back({.op = "fatal", .text = std::u16string(toolkit::OperationName(operation))});
  fatal_ = operation;
  for (Window& w : windows_) w.visible = false;
  ended_ = true;
  throw ProgramStopped{};
}

}  // namespace testing_support
