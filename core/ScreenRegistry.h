// Owns the one instance of each screen from its first request to the end of the program.
#pragma once

#include <array>
#include <memory>

#include "core/Module1.h"
#include "core/Screen.h"
#include "toolkit/Toolkit.h"

namespace core {

class ScreenRegistry {
 public:
  static constexpr std::size_t kScreenCount = 5;

  ScreenRegistry(toolkit::Toolkit& toolkit, Module1& module1)
      : toolkit_(toolkit), module1_(module1) {}
  ScreenRegistry(const ScreenRegistry&) = delete;
  ScreenRegistry& operator=(const ScreenRegistry&) = delete;

  // The single instance. The first request loads it: builds the window hidden, starts
  // its timer, registers it, then runs its load handler, so that a request made from
  // inside the load handler finds the same instance.
  template <class S>
  S& Get() {
    auto& slot = screens_[S::kSlot];
    if (!slot) {
      auto screen = std::make_unique<S>(*this);
      S& loaded = *screen;
      static_cast<Screen&>(loaded).Build(S::kLayout);
      slot = std::move(screen);
      static_cast<Screen&>(loaded).onLoad();
    }
    return static_cast<S&>(*slot);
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

 private:
  toolkit::Toolkit& toolkit_;
  Module1& module1_;
  std::array<std::unique_ptr<Screen>, kScreenCount> screens_;
};

}  // namespace core
