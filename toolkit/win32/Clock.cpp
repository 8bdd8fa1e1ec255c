#include "toolkit/win32/Clock.h"

#include "toolkit/rules/Intervals.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

constexpr wchar_t kClockClass[] = L"PonyaraClock";
constexpr UINT_PTR kClockTimer = 1;

static_assert(TickPacer::kBusyPaceMs == USER_TIMER_MINIMUM,
              "the quick pace is the shortest interval Windows keeps");

}  // namespace

Clock::Clock() : pacer_(GetTickCount64()) {}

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

Status Clock::add(int intervalMs, Handler onTick) {
  if (const Status refused = CheckInterval(intervalMs); !refused.ok) return refused;
  const ULONGLONG now = GetTickCount64();
  pacer_.noteActivity(now);
  pacer_.add(static_cast<std::uint64_t>(intervalMs), now, std::move(onTick));
  const UINT pace = static_cast<UINT>(pacer_.pace(now));
  if (pace != intervalMs_) {
    if (!SetTimer(window_.get(), kClockTimer, pace, nullptr)) return LastErrorStatus();
    intervalMs_ = pace;
  }
  return Status::Ok();
}

void Clock::beat() {
  if (stopped_) return;
  pacer_.beat(GetTickCount64());
  repace();
}

void Clock::noteActivity(Activity activity) {
  if (!QuickensPace(activity)) return;
  pacer_.noteActivity(GetTickCount64());
  repace();
}

void Clock::repace() {
  if (stopped_ || intervalMs_ == 0) return;
  const UINT pace = static_cast<UINT>(pacer_.pace(GetTickCount64()));
  // A failed reset keeps the old pace: the timers only tick more or less often.
  if (pace != intervalMs_ && SetTimer(window_.get(), kClockTimer, pace, nullptr))
    intervalMs_ = pace;
}

void Clock::stop() {
  stopped_ = true;
  pacer_.stop();
  if (window_) KillTimer(window_.get(), kClockTimer);
}

}  // namespace toolkit::win32
