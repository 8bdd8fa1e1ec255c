#include "toolkit/rules/WindowStands.h"

namespace toolkit {

WindowStand StandOf(const WindowLayout& layout) {
  WindowStand stand;
  stand.framed = layout.border == Border::FixedSingle;
  stand.covering = layout.maximized;
  stand.taskbarEntry = layout.taskbarEntry;
  return stand;
}

WindowStands::Id WindowStands::add(const WindowLayout& layout) {
  stands_.push_back(StandOf(layout));
  return stands_.size() - 1;
}

void WindowStands::shown(Id id, std::uint32_t at) {
  WindowStand& stand = stands_[id];
  stand.shown = true;
  stand.shownAt = at;
  stand.shownOrder = ++shows_;
}

void WindowStands::hidden(Id id) { stands_[id].shown = false; }

void WindowStands::gone(Id id) {
  WindowStand& stand = stands_[id];
  stand.shown = false;
  stand.gone = true;
}

Placement WindowStands::placementOf(Id id) const {
  return stands_[id].shownOrder == 0 ? Placement::Centred : Placement::Kept;
}

Landing WindowStands::landingOf(Id id) const {
  const WindowStand& stand = stands_[id];
  return OnScreen(stand.shown && !stand.gone, stand.shownAt);
}

std::optional<WindowStands::Id> WindowStands::latest(Among among) const {
  std::optional<Id> found;
  for (Id id = 0; id < stands_.size(); ++id) {
    const WindowStand& stand = stands_[id];
    const bool counts = among == Among::Shown    ? stand.shown
                        : among == Among::Titled ? stand.shown && stand.taskbarEntry
                                                 : stand.shownOrder != 0;
    if (!stand.gone && counts && (!found || stand.shownOrder > stands_[*found].shownOrder))
      found = id;
  }
  return found;
}

std::optional<WindowStands::Id> WindowStands::boxPlace() const {
  if (const std::optional<Id> front = keyWindow()) return front;
  return latest(Among::Ever);
}

}  // namespace toolkit
