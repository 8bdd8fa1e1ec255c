// What the user did, as the timers' pace sees it. The 1 ms timers set titles and labels,
// which only a handler of the show can change, and only a press or a key runs one: after
// each of those the resting pacer beats again until every such timer has ticked
// (toolkit/rules/Pacing.h). Each platform maps its own events onto these kinds in its pump
// and hands them to the input rules (InputArbiter.h), which also count what they weigh
// themselves (a click, a key, a box's answer), so both wake on the same things.
#pragma once

namespace toolkit {

enum class Activity {
  Press,        // a press or click, on a button, a window or its frame, a box's answer
  Key,          // a key goes down or up
  PointerMove,  // the pointer or a finger moves, with no button pressed or released
  Other,        // anything else: painting, focus, timers, the page's own events
};

constexpr bool QuickensPace(Activity activity) {
  switch (activity) {
    case Activity::Press:
    case Activity::Key:
      return true;
    case Activity::PointerMove:
    case Activity::Other:
      break;
  }
  return false;
}

}  // namespace toolkit
