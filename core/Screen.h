// The base of every screen: its window built from a layout table, its timer, and the
// checked toolkit calls its handlers make. A failed call ends the program with a report.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "core/Module1.h"
#include "toolkit/Toolkit.h"

namespace core {

class ScreenRegistry;

using ControlSpec = std::variant<toolkit::ButtonSpec, toolkit::LabelSpec, toolkit::PictureSpec>;

// A screen's layout: its window, its controls in ControlId order, and its timer.
struct Layout {
  toolkit::WindowSpec window;
  std::span<const ControlSpec> controls;
  int timerIntervalMs;
};

struct Box {
  std::u16string_view text;
  std::u16string_view title;
  toolkit::BoxStyle style;
};

class Screen : protected toolkit::WindowEvents {
 public:
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

 protected:
  explicit Screen(ScreenRegistry& registry);

  // Runs once, inside the first request for the screen, after its window is built and
  // its timer started.
  virtual void onLoad() {}
  void onTick() override {}
  void onClick(toolkit::ControlId) override {}
  // Closing a screen through its frame ends the program: its other screens are hidden
  // but alive, and would otherwise keep running with no window to close.
  void onCloseRequest() override;

  void RefreshTitle(const TitleTable& table);
  void SetTitle(std::u16string_view title);
  void SetLabel(toolkit::ControlId label, std::u16string_view text);
  void ShowBox(const Box& box);
  void Hide();
  void EndProgram();

  ScreenRegistry& registry;
  Module1& module1;

 private:
  friend class ScreenRegistry;

  void Build(const Layout& layout);
  void Show();
  void Require(toolkit::Status status, toolkit::Operation operation);

  toolkit::Toolkit& toolkit_;
  toolkit::WindowId window_ = -1;
  bool shownBefore_ = false;
};

}  // namespace core
