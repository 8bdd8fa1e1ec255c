/*
 * Keeps the timers' due times and owed refreshes, and works out from them when the next beat is
 * needed. Activity marks refreshes as owed, a beat or a coming show runs them and clears the mark,
 * and pace leaves out those no longer owed.
 */
#include "toolkit/rules/Pacing.h"

#include <algorithm>

namespace toolkit {

void TickPacer::add(std::uint64_t intervalMs, std::uint64_t now, Handler onTick,
                    const void* owner) {
  intervalMs = std::max<std::uint64_t>(intervalMs, 1);
  timers_.push_back(
      std::make_unique<Timer>(Timer{intervalMs, now + intervalMs, std::move(onTick), owner, true}));
}

void TickPacer::refreshOwed(const void* owner) {
  // Goes by index because a handler may add a timer, which can reallocate the vector and would
  // invalidate iterators; the Timer itself stays put.
  for (std::size_t index = 0; index < timers_.size(); ++index) {
    Timer& timer = *timers_[index];
    if (timer.owner != owner || !timer.refreshes() || !timer.owed) continue;
    timer.owed = false;
    timer.onTick();
  }
}

void TickPacer::noteActivity() {
  for (const auto& timer : timers_) timer->owed = timer->refreshes();
}

void TickPacer::beat(std::uint64_t now) {
  for (std::size_t index = 0; index < timers_.size(); ++index) {
    Timer& timer = *timers_[index];
    if (now < timer.due) continue;
    // A late timer ticks once, not once for every interval it missed.
    timer.due += timer.intervalMs;
    // With interval 10 and due 100, a beat at 105 leaves 110, while one at 135 skips ahead to 145.
    if (timer.due <= now) timer.due = now + timer.intervalMs;
    timer.owed = false;
    timer.onTick();
  }
}

std::optional<std::uint64_t> TickPacer::pace(std::uint64_t now) const {
  std::optional<std::uint64_t> pace;
  for (const auto& timer : timers_) {
    // A refresh that has ticked since the last activity would set what it set then.
    if (timer->refreshes() && !timer->owed) continue;
    const std::uint64_t untilDue = timer->due > now ? timer->due - now : 0;
    const std::uint64_t wait = std::max(untilDue, kBusyPaceMs);
    pace = pace ? std::min(*pace, wait) : wait;
  }
  return pace;
}

}  // namespace toolkit
