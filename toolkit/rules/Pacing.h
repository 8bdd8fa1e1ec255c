// The windows' timers, all served by one platform timer whose pace this decides.
//
// The 1 ms timers refresh titles and labels, and only a click, a key, a message box or a
// screen change can change what they set. So the platform timer beats at the quickest
// pace Windows offers for a while after each of those, and slowly once nothing has
// happened for a while: an idle show wakes a few times a second instead of a hundred. A
// timer slower than the idle pace still falls due on time: the pace shortens to meet it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/Toolkit.h"

namespace toolkit {

class TickPacer {
 public:
  static constexpr std::uint64_t kBusyPaceMs = 10;  // what Windows makes of any shorter interval
  static constexpr std::uint64_t kIdlePaceMs = 250;
  static constexpr std::uint64_t kBusyForMs = 1000;  // after the last activity

  explicit TickPacer(std::uint64_t now) : lastActivity_(now) {}

  // A timer whose first tick falls due one interval from now.
  void add(std::uint64_t intervalMs, std::uint64_t now, Handler onTick);
  // A click, key, message box or screen change.
  void noteActivity(std::uint64_t now) { lastActivity_ = now; }
  // One beat of the platform timer: every timer whose time has come ticks once. Each
  // timer's next tick is set before its handler runs, since a handler may open a message
  // box whose loop beats again.
  void beat(std::uint64_t now);
  // The interval for the platform timer from now on.
  std::uint64_t pace(std::uint64_t now) const;
  // No timer ticks any more.
  void stop() { stopped_ = true; }

 private:
  struct Timer {
    std::uint64_t intervalMs;
    std::uint64_t due;
    Handler onTick;
  };

  // Held by pointer: a handler may add a timer while another one's handler runs.
  std::vector<std::unique_ptr<Timer>> timers_;
  std::uint64_t lastActivity_;
  bool stopped_ = false;
};

}  // namespace toolkit
