#include "toolkit/win32/Clock.h"

#include <algorithm>
#include <optional>

#include "toolkit/rules/Intervals.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

constexpr wchar_t kClockClass[] = L"PonyaraClock";
constexpr UINT_PTR kClockTimer = 1;

static_assert(TickPacer::kBusyPaceMs == USER_TIMER_MINIMUM,
              "the quick pace is the shortest interval Windows keeps");

}  // namespace

Status Clock::start(HINSTANCE instance) {
  const WNDCLASSEXW windowClass = WindowClassOf<Clock>(instance, kClockClass);
  if (!RegisterClassExW(&windowClass)) return LastErrorStatus();
  window_.reset(
      CreateWindowExW(0, kClockClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this));
  if (!window_) return LastErrorStatus();
  return Status::Ok();
}

LRESULT Clock::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kClockTimer) {
    beat();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

Status Clock::add(int intervalMs, Handler onTick, const void* owner) {
  if (!TakesInterval(intervalMs)) return Status::Failed(ERROR_INVALID_PARAMETER);
  pacer_.add(static_cast<std::uint64_t>(intervalMs), GetTickCount64(), std::move(onTick), owner);
  return repace() ? Status::Ok() : LastErrorStatus();
}

void Clock::refreshOwed(const void* owner) { pacer_.refreshOwed(owner); }

void Clock::beat() {
  pacer_.beat(GetTickCount64());
  // Asked after the ticks, which may have changed the pace.
  repace();
}

void Clock::quicken() {
  pacer_.noteActivity();
  // A failed reset keeps the old pace: the timers only tick more or less often.
  repace();
}

bool Clock::repace() {
  // No window before start or after stop, which a handler may call during a beat; there is then
  // nothing to set.
  if (!window_) return true;
  const std::optional<std::uint64_t> pace = pacer_.pace(GetTickCount64());
  if (!pace) {
    // At rest: no Win32 timer, and the loop sleeps in GetMessageW until something happens.
    if (intervalMs_ != 0) KillTimer(window_.get(), kClockTimer);
    intervalMs_ = 0;
    return true;
  }
  // Limited before narrowing: 5,000,000,000 ms would otherwise wrap to 705,032,704 in a 32-bit
  // UINT.
  const auto wanted = static_cast<UINT>(std::min<std::uint64_t>(*pace, USER_TIMER_MAXIMUM));
  // Setting a running timer again restarts its countdown, so repeated activity at an unchanged
  // pace would keep putting off the beat.
  if (wanted == intervalMs_) return true;
  if (!SetTimer(window_.get(), kClockTimer, wanted, nullptr)) return false;
  // Recorded only on success, so a refused pace is tried again at the next call.
  intervalMs_ = wanted;
  return true;
}

}  // namespace toolkit::win32
