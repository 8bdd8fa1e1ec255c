#include "toolkit/web/PageWindows.h"

#include "toolkit/web/Page.h"
#include "toolkit/web/WebWindow.h"

namespace toolkit::web {

void PageWindows::add(WebWindow& window) { windows_.push_back({&window, 0}); }

void PageWindows::forget(const WebWindow& window) {
  if (WebWindow* known = find(window.id()); known == &window)
    windows_[static_cast<std::size_t>(window.id())].window = nullptr;
}

WebWindow* PageWindows::find(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= windows_.size()) return nullptr;
  return windows_[static_cast<std::size_t>(id)].window;
}

WebWindow* PageWindows::active() const {
  const auto position = KeyWindow(stacking());
  return position ? windows_[*position].window : nullptr;
}

void PageWindows::keepInReach() {
  for (const Entry& entry : windows_)
    if (entry.window) entry.window->keepInReach();
}

void PageWindows::shown(const WebWindow& window) {
  if (find(window.id()) == &window)
    windows_[static_cast<std::size_t>(window.id())].shownOrder = ++showCount_;
  updatePageTitle();
}

void PageWindows::hidden() { updatePageTitle(); }

void PageWindows::retitled(const WebWindow& window) {
  if (window.visible()) updatePageTitle();
}

std::vector<StackedWindow> PageWindows::stacking() const {
  std::vector<StackedWindow> stacking;
  stacking.reserve(windows_.size());
  for (const Entry& entry : windows_) {
    if (entry.window)
      stacking.push_back({entry.window->visible(), entry.window->taskbarEntry(), entry.shownOrder});
    else
      stacking.push_back({});  // gone: never visible
  }
  return stacking;
}

void PageWindows::updatePageTitle() {
  const auto position = TitleWindow(stacking());
  const std::u16string* title = position ? &windows_[*position].window->title() : nullptr;
  if (title ? (pageTitleShown_ && *title == pageTitle_) : !pageTitleShown_) return;
  pageTitleShown_ = title != nullptr;
  if (title) {
    pageTitle_ = *title;
    web_page_title(pageTitle_.data(), Length(pageTitle_));
  } else {
    web_page_title(nullptr, -1);
  }
}

}  // namespace toolkit::web
