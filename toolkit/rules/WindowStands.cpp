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
  const Id id = added_++;
  if (const Slot* slot = free()) *const_cast<Slot*>(slot) = {StandOf(layout), id, true};
  return id;
}

const WindowStands::Slot* WindowStands::free() const {
  for (const Slot& slot : slots_)
    if (!slot.used || slot.stand.gone) return &slot;
  return nullptr;
}

const WindowStand& WindowStands::operator[](Id id) const {
  for (const Slot& slot : slots_)
    if (slot.used && slot.id == id) return slot.stand;
  return nowhere_;
}

void WindowStands::shown(Id id, std::uint32_t at) {
  WindowStand& stand = writable(id);
  stand.shown = true;
  stand.shownAt = at;
  stand.shownOrder = ++shows_;
}

void WindowStands::hidden(Id id) { writable(id).shown = false; }

void WindowStands::gone(Id id) {
  WindowStand& stand = writable(id);
  stand.shown = false;
  stand.gone = true;
}

Placement WindowStands::placementOf(Id id) const {
  return (*this)[id].shownOrder == 0 ? Placement::Centred : Placement::Kept;
}

Landing WindowStands::landingOf(Id id) const {
  const WindowStand& stand = (*this)[id];
  return OnScreen(stand.shown && !stand.gone, stand.shownAt);
}

std::optional<WindowStands::Id> WindowStands::latest(Among among) const {
  const Slot* found = nullptr;
  for (const Slot& slot : slots_) {
    const WindowStand& stand = slot.stand;
    const bool counts = among == Among::Shown    ? stand.shown
                        : among == Among::Titled ? stand.shown && stand.taskbarEntry
                                                 : stand.shownOrder != 0;
    if (!stand.gone && counts && (!found || stand.shownOrder > found->stand.shownOrder))
      found = &slot;
  }
  if (!found) return std::nullopt;
  return found->id;
}

std::optional<WindowStands::Id> WindowStands::boxPlace() const {
  if (const std::optional<Id> front = keyWindow()) return front;
  return latest(Among::Ever);
}

}  // namespace toolkit
