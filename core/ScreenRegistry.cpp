/*
 * Finds a screen by its factory's address, or makes it and runs its load handler once.
 */
#include "core/ScreenRegistry.h"

namespace core {

Screen& ScreenRegistry::GetOrLoad(Factory make) {
  for (const Slot& slot : screens_)
    if (slot.make == make) return *slot.screen;
  std::unique_ptr<Screen> made = make(*this);
  Screen& loaded = *made;
  screens_.push_back({make, std::move(made)});
  // The reference is to the screen itself, not its slot, so it holds even if FormLoad loads others
  // and screens_ reallocates.
  loaded.FormLoad();
  return loaded;
}

}  // namespace core
