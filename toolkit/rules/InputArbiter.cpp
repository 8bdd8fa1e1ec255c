#include "toolkit/rules/InputArbiter.h"

#include "toolkit/rules/PressFilter.h"

namespace toolkit {

namespace {

constexpr Verdict Dropped(Activity activity) { return {Route::Drop, QuickensPace(activity)}; }
constexpr Verdict To(Route route, Activity activity) { return {route, QuickensPace(activity)}; }

}  // namespace

Verdict InputArbiter::press(const Press& press, const Landing& landing) {
  if (!landing.box) {
    if (!landing.shown || boxOpen()) return Dropped(Activity::Press);
    if (PressPrecedesShow(landing.shownAt.has_value(), landing.shownAt.value_or(0), press.time))
      return Dropped(Activity::Press);
  } else if (!boxOpen()) {
    return Dropped(Activity::Press);
  }
  if (!presses_.passes(press)) return Dropped(Activity::Press);
  return To(landing.box ? Route::ToBox : Route::ToScreen, Activity::Press);
}

Verdict InputArbiter::click(ClickBy by, const Landing& landing) {
  if (landing.box || !landing.shown || boxOpen()) return Dropped(Activity::Press);
  // The press being released, if any, made this click: it changes the screen. Enter's
  // click is no press's.
  if (by == ClickBy::Button) presses_.clicked();
  return To(Route::ToControl, Activity::Press);
}

Verdict InputArbiter::key(const KeyStroke& stroke, std::optional<FocusAt> screen) {
  if (stroke.closing && !stroke.character)
    held_[inFront()].keyDown(true, stroke.repeated, stroke.at);
  const KeyTarget target = KeyTargetOf(boxOpen(), screen.has_value());
  if (!KeyGoesOn(target, stroke.owner, stroke.repeated)) return Dropped(Activity::Key);
  switch (target) {
    case KeyTarget::Box:
      return To(!stroke.character && stroke.owner == KeyOwner::Program && KeyAnswersBox(stroke.key)
                    ? Route::AnswerBox
                    : Route::ToBox,
                Activity::Key);
    case KeyTarget::Nothing:
      return Dropped(Activity::Key);
    case KeyTarget::Screen:
      break;
  }
  // The system's keys and the characters go on as the platform has them: the window menu,
  // Alt+F4.
  if (stroke.owner == KeyOwner::System || stroke.character)
    return To(Route::ToScreen, Activity::Key);
  const KeyAction action = ScreenKeyAction(stroke.key, stroke.shift, stroke.repeated);
  switch (action) {
    case KeyAction::FocusNext:
    case KeyAction::FocusPrevious: {
      if (screen->count == 0) return Dropped(Activity::Key);
      // Off every button, the focus comes back to the first.
      Verdict verdict = To(Route::MoveFocus, Activity::Key);
      verdict.focus = static_cast<std::uint16_t>(
          screen->at >= screen->count ? 0 : FocusAfter(action, screen->at, screen->count));
      return verdict;
    }
    case KeyAction::Press:
      return To(Route::PressFocused, Activity::Key);
    case KeyAction::None:
      break;
  }
  // A repeat presses nothing, and makes no character that would.
  return stroke.repeated ? Dropped(Activity::Key) : To(Route::ToScreen, Activity::Key);
}

void InputArbiter::boxOpened(Opening opening) {
  ++openBoxes_;
  held_[inFront()] = HeldCloseFilter(opening.altDown, opening.at);
}

Verdict InputArbiter::closePosted(bool altDown) const {
  if (held_[inFront()].refuses(altDown)) return Dropped(Activity::Other);
  return To(boxOpen() ? Route::ToBox : Route::ToScreen, Activity::Other);
}

Verdict InputArbiter::boxAnswered() {
  if (openBoxes_ > 0) --openBoxes_;
  // The press that answered it, if one did, is done with.
  presses_.released();
  return To(Route::ToScreen, Activity::Press);
}

}  // namespace toolkit
