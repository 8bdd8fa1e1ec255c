// Which of the program's windows stands in front where the platform leaves it to the
// toolkit: the one that takes the keys, and the one whose title the taskbar would show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace toolkit {

// One window as the stacking rules see it.
struct StackedWindow {
  bool visible = false;
  bool taskbarEntry = false;
  std::uint64_t shownOrder = 0;  // when it was last shown, counted in shows; 0: never
};

// The position of the window that takes the keys: the latest shown of the visible ones.
// None while none is visible.
std::optional<std::size_t> KeyWindow(std::span<const StackedWindow> windows);

// The position of the window whose title stands for the program: the latest shown of the
// visible ones with a taskbar entry. None while none is up: the program's own title then.
std::optional<std::size_t> TitleWindow(std::span<const StackedWindow> windows);

}  // namespace toolkit
