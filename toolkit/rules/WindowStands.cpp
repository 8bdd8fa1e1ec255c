#include "toolkit/rules/WindowStands.h"

#include "toolkit/rules/Stacking.h"

namespace toolkit {

namespace {

std::vector<StackedWindow> Stacking(const std::vector<WindowStand>& stands) {
  std::vector<StackedWindow> stacking;
  stacking.reserve(stands.size());
  for (const WindowStand& stand : stands)
    stacking.push_back({stand.shown && !stand.gone, stand.taskbarEntry, stand.shownOrder});
  return stacking;
}

}  // namespace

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
  WindowStand& stand = stands_.at(id);
  stand.shown = true;
  stand.shownAt = at;
  stand.shownOrder = ++shows_;
}

void WindowStands::hidden(Id id) { stands_.at(id).shown = false; }

void WindowStands::gone(Id id) {
  WindowStand& stand = stands_.at(id);
  stand.shown = false;
  stand.gone = true;
}

Placement WindowStands::placementOf(Id id) const {
  return stands_.at(id).shownOrder == 0 ? Placement::Centred : Placement::Kept;
}

Landing WindowStands::landingOf(Id id) const {
  const WindowStand& stand = stands_.at(id);
  return OnScreen(stand.shown && !stand.gone, stand.shownAt);
}

std::optional<WindowStands::Id> WindowStands::keyWindow() const {
  return KeyWindow(Stacking(stands_));
}

std::optional<WindowStands::Id> WindowStands::titleWindow() const {
  return TitleWindow(Stacking(stands_));
}

std::optional<WindowStands::Id> WindowStands::boxPlace() const {
  if (const std::optional<Id> front = keyWindow()) return front;
  std::optional<Id> last;
  for (Id id = 0; id < stands_.size(); ++id)
    if (!stands_[id].gone && stands_[id].shownOrder != 0 &&
        (!last || stands_[id].shownOrder > stands_[*last].shownOrder))
      last = id;
  return last;
}

}  // namespace toolkit
