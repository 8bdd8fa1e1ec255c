// Building a screen's controls: pictures, labels and buttons as children of its window, in
// their tab order.
#include <span>
#include <vector>

#include "toolkit/rules/TabOrder.h"
#include "toolkit/win32/Assets.h"
#include "toolkit/win32/ControlSubclass.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

Status ScreenWindow::addPicture(const PictureLayout& layout) {
  const Status status = assets_.pictures().check(layout.artwork);
  if (!status.ok) return status;
  return addControl({.kind = ControlKind::Picture,
                     .left = layout.left,
                     .top = layout.top,
                     .width = layout.width,
                     .height = layout.height,
                     .artwork = layout.artwork},
                    L"Static", SS_OWNERDRAW);
}

Status ScreenWindow::addLabel(const LabelLayout& layout, Label*& out) {
  const Status added = addControl({.kind = ControlKind::Label,
                                   .left = layout.left,
                                   .top = layout.top,
                                   .width = layout.width,
                                   .height = layout.height,
                                   .tabIndex = layout.tabIndex,
                                   .autoSize = layout.autoSize,
                                   .text = ShownText(layout.text)},
                                  L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
  if (!added.ok) return added;
  out = labels_.emplace_back(std::make_unique<LabelControl>(*this, controls_.size() - 1)).get();
  return Status::Ok();
}

Status ScreenWindow::addButton(const ButtonLayout& layout, Handler onClick) {
  Status added = addControl({.kind = ControlKind::Button,
                             .left = layout.left,
                             .top = layout.top,
                             .width = layout.width,
                             .height = layout.height,
                             .tabIndex = layout.tabIndex,
                             .text = ShownText(layout.caption),
                             .onClick = std::move(onClick)},
                            L"Button", BS_PUSHBUTTON | WS_TABSTOP);
  if (added.ok) added = KeepHoverTrackingCheap(controls_.back().window);
  return added;
}

Status ScreenWindow::addControl(Control control, const wchar_t* className, DWORD style) {
  const int id = kFirstControlId + static_cast<int>(controls_.size());
  control.window = CreateWindowExW(
      0, className, Wide(control.text.text()), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
      window_.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  if (!control.window) return LastErrorStatus();
  // Buttons get the same refusals with their hover tracking (addButton).
  if (control.kind != ControlKind::Button) {
    const Status guarded = RefuseOutsideCommands(control.window);
    if (!guarded.ok) return guarded;
  }
  controls_.push_back(std::move(control));
  Control& added = controls_.back();
  // Pictures take no part in the tab order: they go below every other control.
  if (added.kind == ControlKind::Picture) {
    if (!SetWindowPos(added.window, HWND_BOTTOM, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE))
      return LastErrorStatus();
  } else {
    const Status status = applyTabOrder();
    if (!status.ok) return status;
  }
  assets_.noteText(added.text.text());
  return layOutAgain(LayoutCause::Text);
}

// The dialog manager's Tab follows the children's z-order: put the labels and buttons in
// that order by their tab indices. The focus keys take the buttons in the same order.
Status ScreenWindow::applyTabOrder() {
  // Made at their most at once, as the layout's vectors are.
  std::vector<const Control*> ordered(controls_.size());
  std::vector<int> tabIndices(controls_.size());
  std::size_t count = 0;
  for (const Control& control : controls_) {
    if (control.kind == ControlKind::Picture) continue;
    ordered[count] = &control;
    tabIndices[count++] = control.tabIndex;
  }
  HWND after = HWND_TOP;
  buttons_.clear();
  for (const std::size_t position : TabOrder(std::span(tabIndices).first(count))) {
    const HWND child = ordered[position]->window;
    if (TakesFocus(ordered[position]->kind)) buttons_.push_back(child);
    if (!SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE))
      return LastErrorStatus();
    after = child;
  }
  return Status::Ok();
}

Status ScreenWindow::setLabelText(std::size_t index, std::u16string_view text) {
  Control& control = controls_[index];
  // Only a change reaches the window, and only a change gives an auto-size label a new size.
  return control.text.set(text, [&](const std::u16string& shown) {
    if (!SetWindowTextW(control.window, Wide(shown))) return LastErrorStatus();
    if (!control.autoSize) return Status::Ok();
    assets_.noteText(shown);
    return layOutAgain(LayoutCause::Text);
  });
}

}  // namespace toolkit::win32
