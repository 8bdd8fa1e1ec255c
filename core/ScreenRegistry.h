// Owns the one instance of each screen from its first request to the end of the program.
// It knows no screen: a screen class is its own key, and its first request makes it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "core/Module1.h"
#include "core/Screen.h"
#include "toolkit/Toolkit.h"

namespace core {

class ScreenRegistry {
 public:
  ScreenRegistry(toolkit::Toolkit& toolkit, Module1& module1)
      : toolkit_(toolkit), module1_(module1) {}
  // The screens go in the order they were loaded.
  ~ScreenRegistry();
  ScreenRegistry(const ScreenRegistry&) = delete;
  ScreenRegistry& operator=(const ScreenRegistry&) = delete;

  // The single instance. The first request loads it: builds the window and its controls
  // hidden, starts its timer, registers it, then runs its load handler, so that a request
  // made from inside the load handler finds the same instance.
  template <class S>
  S& Get() {
    static_assert(std::is_base_of_v<Screen, S>, "a screen derives from core::Screen");
    return static_cast<S&>(GetOrLoad(&Make<S>));
  }

  // Shows the screen, centred on its first showing and where it was left afterwards.
  template <class S>
  void Show() {
    static_cast<Screen&>(Get<S>()).Show();
  }

  // The screen change from `from`, the screen in front, to `Next` (Screen::ChangeTo), with
  // the boxes of `change`.
  template <class Next>
  void Change(Screen& from, const core::Change& change = {}) {
    from.ChangeTo([](ScreenRegistry& screens) -> Screen& { return screens.Get<Next>(); }, change);
  }

  toolkit::Toolkit& Toolkit() { return toolkit_; }
  Module1& Module() { return module1_; }

 private:
  // What makes a screen of one class; its address is the class's key.
  using Factory = std::unique_ptr<Screen> (*)(ScreenRegistry&);
  template <class S>
  static std::unique_ptr<Screen> Make(ScreenRegistry& screens) {
    return std::make_unique<S>(screens);
  }

  struct Slot {
    Factory make;
    std::unique_ptr<Screen> screen;
  };

  // The screen `make` makes, made, registered and loaded on the first request; one more
  // than there is room for is a failure to build its window.
  Screen& GetOrLoad(Factory make);

  // The show has five screens.
  static constexpr std::size_t kRoom = 8;

  toolkit::Toolkit& toolkit_;
  Module1& module1_;
  std::array<Slot, kRoom> screens_{};  // in load order
  std::size_t loaded_ = 0;
};

}  // namespace core
