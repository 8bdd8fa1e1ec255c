// The screens' windows in the page, by id, as the toolkit and every window share them:
// the record of where each stands, the ids of the controls, the window that takes the keys,
// and the page's title, which is what the taskbar would show.
#pragma once

#include <string>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/WindowStands.h"

namespace toolkit::web {

class WebWindow;

class PageWindows {
 public:
  // The id of the window added next.
  int nextId() const { return static_cast<int>(windows_.size()); }
  bool hasRoom() const { return stands_.hasRoom(); }
  // A new window, built from `layout`, whose id is nextId(); it is forgotten when it goes.
  void add(WebWindow& window, const WindowLayout& layout);
  void forget(const WebWindow& window);
  // The window of `id`, or nullptr if there is none (any more).
  WebWindow* find(int id) const;
  // The window that takes keys, or nullptr while none is visible.
  WebWindow* active() const;
  // Where the window of `id` stands, and where it goes at its next show.
  const WindowStand& stand(int id) const { return stands_[Index(id)]; }
  Landing landingOf(int id) const { return stands_.landingOf(Index(id)); }
  Placement placementOf(int id) const { return stands_.placementOf(Index(id)); }

  int newControlId() { return nextControl_++; }

  // The page's visible area changed: every shown window is brought back in reach.
  void keepInReach();

  // What the windows report: each may change the page's title.
  void shown(int id);
  void hidden(int id);
  void retitled(int id);

 private:
  static WindowStands::Id Index(int id) { return static_cast<WindowStands::Id>(id); }
  void updatePageTitle();

  std::vector<WebWindow*> windows_;  // by id; nullptr once it has gone; owned by its screen
  WindowStands stands_;              // by id
  int nextControl_ = 0;
  std::u16string pageTitle_;
  bool pageTitleShown_ = false;  // false: the page shows its own title
};

}  // namespace toolkit::web
