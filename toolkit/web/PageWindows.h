// The screens' windows in the page, by id, as the toolkit and every window share them:
// the ids of the controls, the window that takes the keys, and the page's title, which is
// what the taskbar would show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/rules/Stacking.h"

namespace toolkit::web {

class WebWindow;

class PageWindows {
 public:
  // The id of the window added next.
  int nextId() const { return static_cast<int>(windows_.size()); }
  // A new window, whose id is nextId(); it is forgotten when it goes.
  void add(WebWindow& window);
  void forget(const WebWindow& window);
  // The window of `id`, or nullptr if there is none (any more).
  WebWindow* find(int id) const;
  // The window that takes keys, or nullptr while none is visible.
  WebWindow* active() const;

  int newControlId() { return nextControl_++; }

  // The page's visible area changed: every shown window is brought back in reach.
  void keepInReach();

  // What the windows report: each may change the page's title.
  void shown(const WebWindow& window);
  void hidden();
  void retitled(const WebWindow& window);

 private:
  struct Entry {
    WebWindow* window;         // nullptr once it has gone; owned by its screen
    std::uint64_t shownOrder;  // when it was last shown, counted in shows
  };

  std::vector<StackedWindow> stacking() const;
  void updatePageTitle();

  std::vector<Entry> windows_;  // by id
  std::uint64_t showCount_ = 0;
  int nextControl_ = 0;
  std::u16string pageTitle_;
  bool pageTitleShown_ = false;  // false: the page shows its own title
};

}  // namespace toolkit::web
