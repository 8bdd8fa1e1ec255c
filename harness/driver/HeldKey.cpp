#include "HeldKey.h"

#include <chrono>

namespace driver {

namespace {

WORD ScanCode(WORD vk) { return static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)); }

void SendKey(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = ScanCode(vk);
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

// The window of `thread` that keys go to now: the focus, else the active window.
HWND KeyWindowOf(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread, &info)) return nullptr;
  return info.hwndFocus ? info.hwndFocus : info.hwndActive;
}

bool PostRepeat(DWORD thread, WORD vk, bool alt) {
  const HWND target = KeyWindowOf(thread);
  // A repeat count of 1, the scan code, Alt if held, and "the key was already down".
  const LPARAM keyData =
      1 | (LPARAM{ScanCode(vk)} << 16) | (LPARAM{alt ? 1 : 0} << 29) | (LPARAM{1} << 30);
  return target && PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, keyData);
}

}  // namespace

int HoldKey(HWND window, WORD vk, const Hold& hold) {
  using Clock = std::chrono::steady_clock;
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  const auto start = Clock::now();
  const auto end = start + hold.held;
  if (hold.with) SendKey(hold.with, false);
  SendKey(vk, false);
  int repeats = 0;
  for (auto next = start + hold.repeatDelay; next < end; next += hold.repeatEvery) {
    const auto wait = std::chrono::duration_cast<Millis>(next - Clock::now()).count();
    if (wait > 0) Sleep(static_cast<DWORD>(wait));
    if (PostRepeat(thread, vk, hold.with == VK_MENU)) ++repeats;
  }
  const auto rest = std::chrono::duration_cast<Millis>(end - Clock::now()).count();
  if (rest > 0) Sleep(static_cast<DWORD>(rest));
  SendKey(vk, true);
  if (hold.with) SendKey(hold.with, true);
  return repeats;
}

}  // namespace driver
