#include "ClickTrace.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "Basics.h"
#include "XFocus.h"

namespace driver {

namespace {

// The file PONYARA_CLICK_TRACE names, appended to; none when unset or not opened.
HANDLE TraceFile() {
  static const Handle file = [] {
    const char* path = std::getenv("PONYARA_CLICK_TRACE");
    return Handle(path ? CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                       : nullptr);
  }();
  return file.get();
}

void Line(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  DWORD written = 0;
  if (length > 0)
    WriteFile(TraceFile(), text, static_cast<DWORD>(std::min<int>(length, sizeof text - 1)),
              &written, nullptr);
}

struct State {
  HWND foreground, active, focus, capture, xwindowOfTarget;
  DWORD flags;
  bool operator==(const State& o) const {
    return foreground == o.foreground && active == o.active && focus == o.focus &&
           capture == o.capture && flags == o.flags;
  }
};

State Read(HWND target, DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(thread, &info);
  return {GetForegroundWindow(),
          info.hwndActive,
          info.hwndFocus,
          info.hwndCapture,
          reinterpret_cast<HWND>(static_cast<ULONG_PTR>(XWindowOf(GetAncestor(target, GA_ROOT)))),
          info.flags};
}

void Print(const char* what, HWND target, const State& s) {
  Line(
      "click-trace %lu %lu %s target=%p root=%p fg=%p active=%p focus=%p capture=%p "
      "flags=%lx xwin=%p\n",
      GetTickCount(), GetCurrentProcessId(), what, static_cast<void*>(target),
      static_cast<void*>(GetAncestor(target, GA_ROOT)), static_cast<void*>(s.foreground),
      static_cast<void*>(s.active), static_cast<void*>(s.focus), static_cast<void*>(s.capture),
      s.flags, static_cast<void*>(s.xwindowOfTarget));
}

struct Watch {
  HWND target;
  DWORD thread;
  State last;
};

DWORD WINAPI Follow(void* data) {
  Watch* watch = static_cast<Watch*>(data);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 1500 && IsWindowVisible(GetAncestor(watch->target, GA_ROOT))) {
    const State now = Read(watch->target, watch->thread);
    if (!(now == watch->last)) {
      Print("change", watch->target, now);
      watch->last = now;
    }
    Sleep(1);
  }
  Line("click-trace %lu %lu end target=%p gone=%d\n", GetTickCount(), GetCurrentProcessId(),
       static_cast<void*>(watch->target), IsWindow(watch->target) ? 0 : 1);
  delete watch;
  return 0;
}

}  // namespace

void TraceClick(HWND target, POINT at) {
  if (!TraceFile() || !target) return;
  const DWORD thread = GetWindowThreadProcessId(target, nullptr);
  const State before = Read(target, thread);
  Line("click-trace %lu %lu click at %ld,%ld\n", GetTickCount(), GetCurrentProcessId(), at.x, at.y);
  RECT frame{};
  GetWindowRect(target, &frame);
  Line("click-trace %lu %lu target at %ld,%ld,%ld,%ld\n", GetTickCount(), GetCurrentProcessId(),
       frame.left, frame.top, frame.right, frame.bottom);
  Print("before", target, before);
  HANDLE follower = CreateThread(nullptr, 0, Follow, new Watch{target, thread, before}, 0, nullptr);
  if (follower) CloseHandle(follower);
}

}  // namespace driver
