/*
 * Lists positions by ascending tab index: {2, 0, 1} gives {1, 2, 0}.
 */
#include "toolkit/TabOrder.h"

#include <algorithm>
#include <numeric>

namespace toolkit {

std::vector<std::size_t> TabOrder(std::span<const int> tabIndices) {
  std::vector<std::size_t> order(tabIndices.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so controls sharing an index keep their given order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return tabIndices[a] < tabIndices[b]; });
  return order;
}

}  // namespace toolkit
