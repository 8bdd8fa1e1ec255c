#include "toolkit/rules/Pacing.h"

#include <algorithm>

namespace toolkit {

void TickPacer::add(std::uint64_t intervalMs, std::uint64_t now, Handler onTick) {
  intervalMs = std::max<std::uint64_t>(intervalMs, 1);
  timers_.push_back(
      std::make_unique<Timer>(Timer{intervalMs, now + intervalMs, std::move(onTick)}));
}

void TickPacer::beat(std::uint64_t now) {
  for (std::size_t index = 0; index < timers_.size() && !stopped_; ++index) {
    Timer& timer = *timers_[index];
    if (now < timer.due) continue;
    // A late timer ticks once, not once for every interval it missed.
    timer.due += timer.intervalMs;
    if (timer.due <= now) timer.due = now + timer.intervalMs;
    timer.onTick();
  }
}

std::uint64_t TickPacer::pace(std::uint64_t now) const {
  if (now - lastActivity_ < kBusyForMs) return kBusyPaceMs;
  std::uint64_t pace = kIdlePaceMs;
  for (const auto& timer : timers_) {
    if (timer->intervalMs <= kIdlePaceMs) continue;
    const std::uint64_t untilDue = timer->due > now ? timer->due - now : 0;
    pace = std::min(pace, std::max(untilDue, kBusyPaceMs));
  }
  return pace;
}

}  // namespace toolkit
