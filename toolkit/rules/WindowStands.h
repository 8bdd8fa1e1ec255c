// Where each of the program's windows stands: framed or not, covering its monitor or not,
// shown or hidden, when it was last shown and in what order. Each platform keeps one record
// of its windows here and writes it as it shows and hides them; where a window goes, which
// one takes the keys, whose title stands for the program and where a box opens are read
// from it, so that no layer keeps a copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/InputArbiter.h"

namespace toolkit {

struct WindowStand {
  bool framed = false;        // a caption bar, a close box and a window menu
  bool covering = false;      // covers a whole monitor, which decides where it goes
  bool taskbarEntry = false;  // stands for the program on the taskbar (the page: its title)
  bool shown = false;         // visible now
  std::optional<std::uint32_t> shownAt;  // its latest show, on the clock presses are read by
  std::uint32_t shownOrder = 0;          // when it was last shown, counted in shows; 0: never
  bool gone = false;                     // destroyed: it stands nowhere any more
};

// Where a window built from `layout` stands: hidden, never shown.
WindowStand StandOf(const WindowLayout& layout);

// The record holds a few windows at a time (the show has five screens); a window takes the
// place of one gone.
class WindowStands {
 public:
  using Id = std::uint32_t;  // small enough for an optional one to come back in a register
  static constexpr std::size_t kRoom = 8;

  // Whether a window can be added now: fewer than `kRoom` stand. A platform asked to build
  // one more reports the build failed.
  bool hasRoom() const { return free() != nullptr; }
  // A window built from `layout`, hidden; its id is the number of windows added before it.
  // Without room it stands nowhere, as one gone.
  Id add(const WindowLayout& layout);
  void shown(Id id, std::uint32_t at);
  void hidden(Id id);
  void gone(Id id);

  // A window added and not yet replaced; any other stands nowhere, as one gone.
  const WindowStand& operator[](Id id) const;

  // A covering window goes over its monitor, whatever this says; any other is centred at
  // its first show and stays where it was left at each later one.
  Placement placementOf(Id id) const;
  // Where a press or a click on the window lands, as the input rules weigh it.
  Landing landingOf(Id id) const;
  // The window that takes the keys: the latest shown of the visible ones.
  std::optional<Id> keyWindow() const { return latest(Among::Shown); }
  // The window whose title stands for the program: the latest shown visible one with a
  // taskbar entry.
  std::optional<Id> titleWindow() const { return latest(Among::Titled); }
  // Where a box opens, where the user looks: over the window that takes the keys, which owns
  // it; while none is visible, over the spot where the one shown last stood, unowned.
  std::optional<Id> boxOwner() const { return keyWindow(); }
  std::optional<Id> boxPlace() const;

 private:
  // The latest shown of the windows not gone that are shown now, shown now with a taskbar
  // entry, or ever shown.
  enum class Among { Shown, Titled, Ever };
  std::optional<Id> latest(Among among) const;

  struct Slot {
    WindowStand stand;
    Id id = 0;
    bool used = false;
  };
  const Slot* free() const;
  static WindowStand Nowhere() {
    WindowStand stand;
    stand.gone = true;
    return stand;
  }
  WindowStand& writable(Id id) { return const_cast<WindowStand&>(std::as_const(*this)[id]); }

  std::array<Slot, kRoom> slots_{};  // unused ones are never shown, so count for nothing
  WindowStand nowhere_ = Nowhere();
  Id added_ = 0;
  std::uint32_t shows_ = 0;
};

}  // namespace toolkit
