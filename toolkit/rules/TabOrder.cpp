#include "toolkit/rules/TabOrder.h"

#include <algorithm>
#include <numeric>

namespace toolkit {

std::vector<std::size_t> TabOrder(std::span<const int> tabIndices) {
  // An insertion sort, stable: a window has a handful of controls.
  std::vector<std::size_t> order(tabIndices.size());
  for (std::size_t control = 0; control < order.size(); ++control) {
    std::size_t at = control;
    for (; at > 0 && tabIndices[order[at - 1]] > tabIndices[control]; --at)
      order[at] = order[at - 1];
    order[at] = control;
  }
  return order;
}

}  // namespace toolkit
