// The windows' timers, all served by one platform timer whose pace this decides.
//
// The 1 ms timers refresh titles and labels, and only a click or a key, whose handler may
// move the day on, can change what they set. So after each of those every such timer owes one
// tick, which the platform timer gives at the quickest pace Windows offers; once each has
// ticked, the show rests: the pacer asks for no beat at all until the next activity. A
// window about to be shown has its own owed refreshes first, so that it never comes to the
// front with what its refresh set before the activity (the previous day's title). A
// slower timer (the black screen's 3500 ms) keeps its time, resting or not: the platform
// timer is set to meet it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/Toolkit.h"

namespace toolkit {

class TickPacer {
 public:
  static constexpr std::uint64_t kBusyPaceMs = 10;  // what Windows makes of any shorter interval

  // A timer of `owner` (the window it belongs to, as a key) whose first tick falls due one
  // interval from now. One of at most the quick pace refreshes: it owes a tick from the
  // start.
  void add(std::uint64_t intervalMs, std::uint64_t now, Handler onTick,
           const void* owner = nullptr);
  // A click or a key: every refresh owes a tick.
  void noteActivity();
  // One beat of the platform timer: every timer whose time has come ticks once. Each
  // timer's next tick is set before its handler runs, since a handler may open a message
  // box whose loop beats again.
  void beat(std::uint64_t now);
  // Before `owner` is shown: each of its refreshes that owes a tick has it now. Its other
  // timers keep their time.
  void refreshOwed(const void* owner);
  // How long from now until the platform timer should beat; none while the show rests.
  std::optional<std::uint64_t> pace(std::uint64_t now) const;

 private:
  struct Timer {
    std::uint64_t intervalMs;
    std::uint64_t due;
    Handler onTick;
    const void* owner;
    bool owed;  // a refresh that has not ticked since the last activity

    bool refreshes() const { return intervalMs <= kBusyPaceMs; }
  };

  // Held by pointer: a handler may add a timer while another one's handler runs.
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace toolkit
