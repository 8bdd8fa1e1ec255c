// A stand-in for the forms toolkit that records every call in order and lets a test
// play the user: deliver ticks, click buttons, dismiss boxes, and make a call fail. As the
// platforms' end and fatal report do, it delivers nothing after program end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/CloseRequest.h"
#include "toolkit/rules/InputArbiter.h"
#include "toolkit/rules/WindowStands.h"

namespace testing_support {

struct Call {
  std::string op{};        // "createWindow", "show", "hide", "setTitle", "box", ...
  std::string window{};    // the window's name; for a box, the owner ("" for none)
  std::string over{};      // a box: the screen where it opens ("" for none)
  std::u16string text{};   // title, label text, caption or box text
  std::u16string title{};  // box title
  unsigned style = 0;      // box style value: the number of the box's kind
  toolkit::Placement placement = toolkit::Placement::Kept;
  int control = -1;  // position of the control in its window

  // "op window", e.g. "show Form2"; a box reads "box <owner>".
  std::string brief() const;
};

class ScriptedToolkit final : public toolkit::Toolkit {
 public:
  enum class Kind { Picture, Label, Button };
  struct Control {
    Kind kind = Kind::Picture;
    int left = 0, top = 0, width = 0, height = 0;  // twips
    int tabIndex = -1;                             // pictures take no part in tab order
    bool autoSize = false;
    toolkit::Artwork artwork = toolkit::Artwork::InfoBubble;
    toolkit::Handler onClick{};
  };
  struct Window {
    toolkit::WindowStands::Id id = 0;  // in the record of where the windows stand
    toolkit::WindowLayout layout{};
    toolkit::WindowEvents* events = nullptr;
    std::u16string title{};
    std::vector<Control> controls{};
    std::vector<std::u16string> texts{};  // per control: caption, label text, or empty
    int intervalMs = 0;
    toolkit::Handler onTick{};
    bool visible = false;
    int x = 0, y = 0;  // top-left corner, in pixels
  };

  // Called while a box is open, before it is dismissed: the nested loop of a modal box.
  std::function<void(const Call& box)> whileBoxOpen;

  // The next call of `op` on `window` (any window if empty) fails, after `skip` successes.
  void failOn(std::string op, std::string window = {}, int skip = 0);

  // Events, as the platform delivers them. An event for a window or button that was
  // never built goes nowhere, as no person can click what is not there; after program
  // end none goes anywhere.
  void tick(const std::string& window);
  void tickAll();  // one tick of every window whose timer runs, in load order
  // A click on a button, which runs its handler as the platforms' rules let it.
  void click(const std::string& window, int control);
  // A close request, which reaches the screen as the platforms' rules let it.
  void closeRequest(const std::string& window,
                    toolkit::CloseRequest request = toolkit::CloseRequest::Window);
  // A failure the window met on its own, such as laying itself out at a new DPI.
  void windowFailure(const std::string& window, toolkit::Operation operation);
  void moveByUser(const std::string& window, int x, int y);

  // Runs the program's entry against this toolkit; returns when the entry returns or
  // the program ends.
  void start(const std::function<void()>& entry);

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<std::string> briefs() const;  // brief() of every call
  std::vector<std::string> briefsSince(std::size_t from) const;
  std::vector<Call> boxes() const;

  const Window& window(const std::string& name) const;
  std::vector<std::string> visibleWindows() const;
  bool ended() const { return ended_; }
  std::optional<toolkit::Operation> fatalOperation() const { return fatal_; }

  // toolkit::Toolkit
  toolkit::Status createWindow(const toolkit::WindowLayout& layout, toolkit::WindowEvents& events,
                               std::unique_ptr<toolkit::Window>& out) override;
  void messageBox(std::u16string_view text, std::u16string_view title,
                  toolkit::BoxKind kind) override;
  void run() override {}
  [[noreturn]] void end() override;
  [[noreturn]] void fatal(toolkit::Operation operation, toolkit::Status status) override;

  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 800;

 private:
  friend class ScriptedWindow;
  friend class ScriptedLabel;

  struct Failure {
    std::string op, window;
    int skip;
  };

  toolkit::Status record(Call call);
  void deliver(const std::function<void()>& event);
  Window& find(const std::string& name);
  Window* built(const std::string& name);

  // Held by pointer: a handler may load a window while another window's handler runs.
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<Call> calls_;
  toolkit::WindowStands stands_;
  std::vector<Failure> failures_;
  bool ended_ = false;
  int depth_ = 0;
  toolkit::InputArbiter arbiter_;  // what of the user's clicks and close requests goes on
  std::optional<toolkit::Operation> fatal_;
};

}  // namespace testing_support
