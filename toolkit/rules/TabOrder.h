// The order in which Tab and Shift+Tab visit a window's controls.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace toolkit {

// Positions of the controls in the order Tab visits them: by tab index, the earlier
// control first where two have the same index.
std::vector<std::size_t> TabOrder(std::span<const int> tabIndices);

}  // namespace toolkit
