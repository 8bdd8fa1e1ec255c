#include "Settled.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace driver {

namespace {

// Shown, not minimised, with a client area: a window its thread can be made to paint.
bool Paintable(HWND window) {
  RECT client{};
  return IsWindowVisible(window) && !IsIconic(window) && GetClientRect(window, &client) &&
         client.right > client.left && client.bottom > client.top;
}

// The thread's windows it can paint, `first` ahead of the others.
std::vector<HWND> PaintableWindows(DWORD thread, HWND first) {
  struct Found {
    HWND first;
    std::vector<HWND> windows;
  } found{first, {}};
  if (Paintable(first)) found.windows.push_back(first);
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM data) -> BOOL {
        auto& f = *reinterpret_cast<Found*>(data);
        if (window != f.first && Paintable(window)) f.windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

}  // namespace

bool Settled(HWND window, Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const auto left = [&] {
    const auto rest =
        std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
    return static_cast<UINT>(std::max<Millis::rep>(rest.count(), 1));
  };
  // What was sent: a sent message is handled as soon as the thread reads its messages.
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, left(), &ignored)) return false;
  // What was posted: a thread paints a window only when no posted message and no input waits
  // for it, and every message that one posted in turn is posted before it reads on. So once a
  // window of the thread that was made to need painting is painted, all of it is handled.
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (!thread) return false;
  while (std::chrono::steady_clock::now() < deadline) {
    HWND waited = nullptr;
    for (const HWND candidate : PaintableWindows(thread, window)) {
      // One pixel, its client area's last, so that the thread paints little. A window whose
      // children cover it there has nothing of its own to paint: the next one.
      RECT client{};
      if (!GetClientRect(candidate, &client)) continue;
      const RECT corner{client.right - 1, client.bottom - 1, client.right, client.bottom};
      if (InvalidateRect(candidate, &corner, FALSE) && GetUpdateRect(candidate, nullptr, FALSE)) {
        waited = candidate;
        break;
      }
    }
    // No window of the thread to paint: the thread reads a posted message between two sent
    // ones, so a second round trip stands for the last of them.
    if (!waited)
      return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, left(), &ignored) != 0;
    while (GetUpdateRect(waited, nullptr, FALSE) && IsWindowVisible(waited)) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Sleep(1);
    }
    // Hidden or gone before it was painted: what hid it was handled, not yet what came after.
    if (IsWindow(waited) && IsWindowVisible(waited)) return true;
  }
  return false;
}

}  // namespace driver
