// Owns the one instance of each screen from its first request to the end of the program.
#pragma once

#include <memory>
#include <tuple>

#include "core/Module1.h"
#include "core/Screen.h"
#include "toolkit/Toolkit.h"

namespace screens {
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
}  // namespace screens

namespace core {

class ScreenRegistry {
 public:
  ScreenRegistry(toolkit::Toolkit& toolkit, Module1& module1);
  ~ScreenRegistry();
  ScreenRegistry(const ScreenRegistry&) = delete;
  ScreenRegistry& operator=(const ScreenRegistry&) = delete;

  // The single instance. The first request loads it: builds the window and its controls
  // hidden, starts its timer, registers it, then runs its load handler, so that a request
  // made from inside the load handler finds the same instance.
  template <class S>
  S& Get() {
    // One slot per screen class: a class that is not listed, or listed twice, does not
    // compile here.
    auto& slot = std::get<std::unique_ptr<S>>(screens_);
    if (!slot) {
      auto screen = std::make_unique<S>(*this);
      S& loaded = *screen;
      slot = std::move(screen);
      static_cast<Screen&>(loaded).FormLoad();
    }
    return *slot;
  }

  // Shows the screen, centred on its first showing and where it was left afterwards.
  template <class S>
  void Show() {
    static_cast<Screen&>(Get<S>()).Show();
  }

  // Hides the screen; it stays loaded and its timer keeps ticking.
  template <class S>
  void Hide() {
    static_cast<Screen&>(Get<S>()).Hide();
  }

  toolkit::Toolkit& Toolkit() { return toolkit_; }
  Module1& Module() { return module1_; }

  // Program end, or a fatal failure on the way to it: no handler runs after it.
  bool Ended() const { return ended_; }
  void MarkEnded() { ended_ = true; }

 private:
  toolkit::Toolkit& toolkit_;
  Module1& module1_;
  bool ended_ = false;
  std::tuple<std::unique_ptr<screens::Form1>, std::unique_ptr<screens::Form2>,
             std::unique_ptr<screens::Form3>, std::unique_ptr<screens::Form4>,
             std::unique_ptr<screens::Form5>>
      screens_;
};

}  // namespace core
