// A press of the mouse button made before a screen was shown was meant for what was
// there then: the second click of a quick double click on the screen before. It reaches
// no button of the screen now under the pointer, so a double click moves one screen on.
#pragma once

#include <cstdint>

namespace toolkit {

// Times are the platform's millisecond tick counts, which wrap around every 49.7 days.
inline bool PressPrecedesShow(bool shown, std::uint32_t shownAt, std::uint32_t pressedAt) {
  return shown && static_cast<std::int32_t>(pressedAt - shownAt) < 0;
}

}  // namespace toolkit
