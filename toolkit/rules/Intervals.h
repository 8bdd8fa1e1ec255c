// A timer's interval, whatever the platform: a positive number of milliseconds. Zero or
// less is refused, as a failed start of the timer, rather than read as some other pace.
#pragma once

#include <cstdint>

#include "toolkit/Toolkit.h"

namespace toolkit {

// The code a refused interval reports, Windows' "the parameter is incorrect".
inline constexpr std::uint32_t kRefusedInterval = 87;

constexpr Status CheckInterval(int intervalMs) {
  return intervalMs > 0 ? Status::Ok() : Status::Failed(kRefusedInterval);
}

}  // namespace toolkit
