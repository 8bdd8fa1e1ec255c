// The monitors the rule tests share: uneven, each work area less a bar so that the whole
// areas and the work areas give different answers, the primary first in one and second in
// the other, and the page as one monitor.
#pragma once

#include "toolkit/rules/Geometry.h"

namespace fixtures {

// A primary monitor with the taskbar at the bottom and a second one to its right whose
// work area has a bar at the top.
inline const toolkit::Monitor kTwoMonitors[] = {
    {{0, 0, 1280, 800}, {0, 0, 1280, 760}, true},
    {{1280, 0, 3200, 1080}, {1280, 30, 3200, 1080}, false},
};

// Two monitors side by side, the primary second.
inline const toolkit::Monitor kLeftOfThePrimary[] = {
    {{-1280, 0, 0, 1024}, {-1280, 0, 0, 600}, false},  // left, a tall bar at its bottom
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},    // the primary, taskbar at the bottom
};

// The page's visible area as the one monitor the page has.
inline toolkit::Monitor Page(int width, int height) {
  return {{0, 0, width, height}, {0, 0, width, height}, true};
}

}  // namespace fixtures
