#include "core/ScreenRegistry.h"

namespace core {

ScreenRegistry::~ScreenRegistry() {
  for (std::size_t at = 0; at < loaded_; ++at) screens_[at].screen.reset();
}

Screen& ScreenRegistry::GetOrLoad(Factory make) {
  for (std::size_t at = 0; at < loaded_; ++at)
    if (screens_[at].make == make) return *screens_[at].screen;
  std::unique_ptr<Screen> made = make(*this);
  if (loaded_ == kRoom) toolkit_.fatal(toolkit::Operation::BuildWindow, toolkit::Status::Failed(0));
  Screen& loaded = *made;
  screens_[loaded_++] = {make, std::move(made)};
  loaded.FormLoad();
  return loaded;
}

}  // namespace core
