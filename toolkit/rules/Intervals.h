// A timer's interval, whatever the platform: a positive number of milliseconds. Zero or
// less is refused, as a failed start of the timer with the platform's own code, rather
// than read as some other pace.
#pragma once

namespace toolkit {

constexpr bool TakesInterval(int intervalMs) { return intervalMs > 0; }

}  // namespace toolkit
