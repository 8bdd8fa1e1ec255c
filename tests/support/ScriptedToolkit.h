// A stand-in for the forms toolkit that records every call in order and lets a test
// play the user: deliver ticks, click buttons, dismiss boxes, and make a call fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

namespace testing_support {

struct Call {
  std::string op{};        // "createWindow", "show", "hide", "setTitle", "box", ...
  std::string window{};    // the window's name; for a box, the owner ("" for none)
  std::u16string text{};   // title, label text, caption or box text
  std::u16string title{};  // box title
  unsigned style = 0;      // box style value
  toolkit::Placement placement = toolkit::Placement::Kept;
  toolkit::ControlId control = -1;

  // "op window", e.g. "show Form2"; a box reads "box <owner>".
  std::string brief() const;
};

class ScriptedToolkit final : public toolkit::Toolkit {
 public:
  struct Window {
    toolkit::WindowSpec layout{};
    toolkit::WindowEvents* events = nullptr;
    std::u16string title{};
    std::vector<std::u16string> texts{};  // per control: caption, label text, or empty
    int intervalMs = 0;
    bool visible = false;
    int x = 0, y = 0;  // top-left corner, in pixels
  };

  // Called while a box is open, before it is dismissed: the nested loop of a modal box.
  std::function<void(const Call& box)> whileBoxOpen;

  // The next call of `op` on `window` (any window if empty) fails, after `skip` successes.
  void failOn(std::string op, std::string window = {}, int skip = 0);

  // Events, as the platform delivers them. Nothing is delivered after program end.
  void tick(const std::string& window);
  void tickAll();  // one tick of every window whose timer runs, in load order
  void click(const std::string& window, toolkit::ControlId control);
  void closeRequest(const std::string& window);
  void moveByUser(const std::string& window, int x, int y);

  // Runs the program's entry against this toolkit; returns when the entry returns or
  // the program ends.
  void start(const std::function<void()>& entry);

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<std::string> briefs() const;  // brief() of every call
  std::vector<std::string> briefsSince(std::size_t from) const;
  std::vector<Call> boxes() const;
  void clearCalls() { calls_.clear(); }

  const Window& window(const std::string& name) const;
  bool loaded(const std::string& name) const;
  std::vector<std::string> visibleWindows() const;
  bool ended() const { return ended_; }
  std::optional<toolkit::Operation> fatalOperation() const { return fatal_; }

  // toolkit::Toolkit
  toolkit::Status createWindow(const toolkit::WindowSpec& layout, toolkit::WindowEvents& events,
                               toolkit::WindowId& out) override;
  toolkit::Status addButton(toolkit::WindowId window, const toolkit::ButtonSpec& layout) override;
  toolkit::Status addLabel(toolkit::WindowId window, const toolkit::LabelSpec& layout) override;
  toolkit::Status addPicture(toolkit::WindowId window, const toolkit::PictureSpec& layout) override;
  toolkit::Status startTimer(toolkit::WindowId window, int intervalMs) override;
  toolkit::Status show(toolkit::WindowId window, toolkit::Placement placement) override;
  toolkit::Status hide(toolkit::WindowId window) override;
  toolkit::Status setTitle(toolkit::WindowId window, std::u16string_view title) override;
  toolkit::Status setLabelText(toolkit::WindowId window, toolkit::ControlId label,
                               std::u16string_view text) override;
  int messageBox(std::u16string_view text, std::u16string_view title,
                 toolkit::BoxStyle style) override;
  void run() override {}
  [[noreturn]] void end() override;
  [[noreturn]] void fatal(toolkit::Operation operation, toolkit::Status status) override;

  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 800;

 private:
  struct Failure {
    std::string op, window;
    int skip;
  };

  toolkit::Status record(Call call);
  void deliver(const std::function<void()>& event);
  Window& find(const std::string& name);
  std::string nameOf(toolkit::WindowId id) const {
    return std::string(windows_.at(static_cast<std::size_t>(id)).layout.name);
  }

  std::vector<Window> windows_;
  std::vector<Call> calls_;
  std::vector<Failure> failures_;
  bool ended_ = false;
  int depth_ = 0;
  std::optional<toolkit::Operation> fatal_;
};

}  // namespace testing_support
