#include "toolkit/web/PageWindows.h"

#include "toolkit/web/Page.h"
#include "toolkit/web/WebWindow.h"

namespace toolkit::web {

void PageWindows::add(WebWindow& window, const WindowLayout& layout) {
  windows_.push_back(&window);
  stands_.add(layout);
}

void PageWindows::forget(const WebWindow& window) {
  if (find(window.id()) != &window) return;
  windows_[Index(window.id())] = nullptr;
  stands_.gone(Index(window.id()));
}

WebWindow* PageWindows::find(int id) const {
  if (id < 0 || Index(id) >= windows_.size()) return nullptr;
  return windows_[Index(id)];
}

WebWindow* PageWindows::active() const {
  const auto id = stands_.keyWindow();
  return id ? windows_[*id] : nullptr;
}

void PageWindows::keepInReach() {
  for (WebWindow* window : windows_)
    if (window) window->keepInReach();
}

void PageWindows::shown(int id) {
  stands_.shown(Index(id), ClockMs(emscripten_get_now()));
  updatePageTitle();
}

void PageWindows::hidden(int id) {
  stands_.hidden(Index(id));
  updatePageTitle();
}

void PageWindows::retitled(int id) {
  if (stands_[Index(id)].shown) updatePageTitle();
}

void PageWindows::updatePageTitle() {
  const auto id = stands_.titleWindow();
  const std::u16string* title = id ? &windows_[*id]->title() : nullptr;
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
