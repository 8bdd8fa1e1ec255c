// What the user or the show did, as the timers' pace sees it. The 1 ms timers set titles
// and labels, which only a press, a key, a message box or a screen change can change: after
// each of those the resting pacer beats again until every such timer has ticked
// (toolkit/rules/Pacing.h). Each platform maps its own events onto these kinds and asks
// this table, so both wake on the same things.
#pragma once

namespace toolkit {

enum class Activity {
  Press,         // a mouse button or a finger goes down or up, on a window or its frame
  Key,           // a key goes down or up
  BoxOpened,     // a message box opens
  BoxClosed,     // a message box is answered
  ScreenShown,   // a screen is shown
  ScreenHidden,  // a screen is hidden
  PointerMove,   // the pointer or a finger moves, with no button pressed or released
  Other,         // anything else: painting, focus, timers, the page's own events
};

constexpr bool QuickensPace(Activity activity) {
  switch (activity) {
    case Activity::Press:
    case Activity::Key:
    case Activity::BoxOpened:
    case Activity::BoxClosed:
    case Activity::ScreenShown:
    case Activity::ScreenHidden:
      return true;
    case Activity::PointerMove:
    case Activity::Other:
      break;
  }
  return false;
}

}  // namespace toolkit
