/*
 * Picks a window by one linear scan, shared by both rules, which differ only in the filter they
 * pass.
 */
#include "toolkit/rules/Stacking.h"

namespace toolkit {

namespace {

template <class Counts>
std::optional<std::size_t> LatestShown(std::span<const StackedWindow> windows, Counts counts) {
  std::optional<std::size_t> latest;
  for (std::size_t position = 0; position < windows.size(); ++position) {
    const StackedWindow& window = windows[position];
    // The strict comparison keeps the earlier position on equal orders; with orders 2, 5, 5, all
    // visible and counted, the result is position 1.
    if (window.visible && counts(window) &&
        (!latest || window.shownOrder > windows[*latest].shownOrder))
      latest = position;
  }
  return latest;
}

}  // namespace

std::optional<std::size_t> KeyWindow(std::span<const StackedWindow> windows) {
  return LatestShown(windows, [](const StackedWindow&) { return true; });
}

std::optional<std::size_t> TitleWindow(std::span<const StackedWindow> windows) {
  return LatestShown(windows, [](const StackedWindow& window) { return window.taskbarEntry; });
}

}  // namespace toolkit
