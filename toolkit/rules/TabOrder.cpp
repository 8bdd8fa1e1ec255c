#include "toolkit/rules/TabOrder.h"

namespace toolkit {

std::vector<std::size_t> TabOrder(std::span<const int> tabIndices) {
  // Each control goes in after every one placed before it with the same tab index or a
  // lower one, those with a higher one moving up a place: stable, and small for the handful
  // of controls of a window.
  std::vector<std::size_t> order(tabIndices.size());
  for (std::size_t control = 0; control < tabIndices.size(); ++control) {
    std::size_t at = control;
    for (; at > 0 && tabIndices[order[at - 1]] > tabIndices[control]; --at)
      order[at] = order[at - 1];
    order[at] = control;
  }
  return order;
}

}  // namespace toolkit
