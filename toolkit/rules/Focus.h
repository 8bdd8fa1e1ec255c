// Which button has the focus when a screen is shown or made active again: the one that had
// it when the screen was last left, else the first in tab order.
#pragma once

#include <cstddef>
#include <optional>

namespace toolkit {

// The position in tab order of the button that takes the focus among `count` buttons:
// `had`, the position of the button that had it when the window was last left, while it is
// one of them; else the first; none on a window without buttons.
constexpr std::optional<std::size_t> FocusOnActivation(std::optional<std::size_t> had,
                                                       std::size_t count) {
  if (count == 0) return std::nullopt;
  return had && *had < count ? *had : 0;
}

}  // namespace toolkit
