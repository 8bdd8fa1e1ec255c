#include "toolkit/rules/Pixels.h"

namespace toolkit {

Pixels ScaleNearest(const Pixels& source, int width, int height) {
  if (!FitsPicture(width, height)) return {};
  Pixels scaled{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) *
                                           static_cast<std::size_t>(height))};
  if (source.width <= 0 || source.height <= 0) return scaled;
  for (int y = 0; y < height; ++y) {
    const auto sourceY =
        static_cast<std::size_t>(static_cast<long long>(y) * source.height / height);
    for (int x = 0; x < width; ++x) {
      const auto sourceX =
          static_cast<std::size_t>(static_cast<long long>(x) * source.width / width);
      scaled.data[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] =
          source.data[sourceY * static_cast<std::size_t>(source.width) + sourceX];
    }
  }
  return scaled;
}

}  // namespace toolkit
