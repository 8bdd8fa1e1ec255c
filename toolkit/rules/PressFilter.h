// A press of the mouse button made before a screen was shown was meant for what was
// there then: the second click of a quick double click on the screen before. It reaches
// no button of the screen now under the pointer, so a double click moves one screen on.
#pragma once

#include <cstdint>

namespace toolkit {

// How long before the show a press may have been made and still wait to be read: longer
// than the slowest double click Windows allows. A press older than that is no press of a
// double click, so the filter holds however long a screen stays up.
inline constexpr std::uint32_t kPressBeforeShowSpanMs = 5000;

// Times are the platform's millisecond tick counts, which wrap around every 49.7 days.
constexpr bool PressPrecedesShow(bool shown, std::uint32_t shownAt, std::uint32_t pressedAt) {
  const std::uint32_t before = shownAt - pressedAt;  // modulo the wrap
  return shown && before != 0 && before <= kPressBeforeShowSpanMs;
}

}  // namespace toolkit
