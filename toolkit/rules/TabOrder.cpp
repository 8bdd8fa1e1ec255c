#include "toolkit/rules/TabOrder.h"

#include <algorithm>

namespace toolkit {

std::vector<std::size_t> TabOrder(std::span<const int> tabIndices) {
  // Each control goes in after every one placed before it with the same tab index or a
  // lower one: stable, and small for the handful of controls of a window.
  std::vector<std::size_t> order;
  order.reserve(tabIndices.size());
  for (std::size_t control = 0; control < tabIndices.size(); ++control)
    order.insert(std::upper_bound(order.begin(), order.end(), tabIndices[control],
                                  [tabIndices](int index, std::size_t placed) {
                                    return index < tabIndices[placed];
                                  }),
                 control);
  return order;
}

}  // namespace toolkit
