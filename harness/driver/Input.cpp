#include "Input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ClickTrace.h"
#include "Settled.h"
#include "WindowQuery.h"
#include "XFocus.h"

namespace driver {

namespace {

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT MouseInput(DWORD flags, POINT at) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = std::max(2, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  const int height = std::max(2, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  input.mi.dx = static_cast<LONG>(((at.x - left) * 65535LL + (width - 1) / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>(((at.y - top) * 65535LL + (height - 1) / 2) / (height - 1));
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  return input;
}

INPUT KeyInput(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// The press of the latest click: where, and no earlier than when (GetTickCount once it
// was sent).
struct LastPress {
  DWORD time = 0;
  POINT at{};
  bool made = false;
};
LastPress lastPress;

// How long after the latest press a press at `at` would still be its second click (with
// room to spare), or 0.
DWORD SecondClickFor(POINT at) {
  if (!lastPress.made || std::abs(at.x - lastPress.at.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
      std::abs(at.y - lastPress.at.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
    return 0;
  const DWORD since = GetTickCount() - lastPress.time;
  const DWORD span = GetDoubleClickTime() + 100;
  return since < span ? span - since : 0;
}

// Waits until a press at `at` made now is no second click of the latest click.
void PaceLikeAPerson(POINT at) {
  if (const DWORD wait = SecondClickFor(at)) Sleep(wait);
}

// Sends a click at `at` and notes its press.
void SendClick(POINT at) {
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN, at), MouseInput(MOUSEEVENTF_LEFTUP, at)});
  lastPress = {GetTickCount(), at, true};
}

}  // namespace

void MoveCursor(POINT at) {
  SetCursorPos(at.x, at.y);
  Send({MouseInput(0, at)});
}

void Click(POINT at) {
  MoveCursor(at);
  PaceLikeAPerson(at);
  SendClick(at);
}

DWORD ClickTwice(POINT at, Millis between) {
  MoveCursor(at);
  PaceLikeAPerson(at);
  const DWORD before = GetTickCount();
  SendClick(at);
  Sleep(static_cast<DWORD>(between.count()));
  SendClick(at);
  return lastPress.time - before;  // no less than the time between the two presses
}

void DoubleClick(POINT at) {
  MoveCursor(at);
  PaceLikeAPerson(at);
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN, at), MouseInput(MOUSEEVENTF_LEFTUP, at),
        MouseInput(MOUSEEVENTF_LEFTDOWN, at), MouseInput(MOUSEEVENTF_LEFTUP, at)});
  lastPress = {GetTickCount(), at, true};
}

// A person clicks a window where it stands once the focus has come to rest on it (a window
// that has just shown may still be placed and handed the focus meanwhile); where another was
// just clicked, a person aims a little aside rather than waiting: a few pixels right or left
// of the middle, still on the window.
void ClickWindow(HWND window) {
  if (!FocusAtRest(window, 3s))
    std::printf("(the focus did not come to rest on the window clicked)\n");
  const Rect frame = WindowRect(window);
  POINT at = frame.centre();
  const LONG aside = GetSystemMetrics(SM_CXDOUBLECLK) + 1;
  for (const LONG x : {at.x + aside, at.x - aside}) {
    if (!SecondClickFor(at) || x <= frame.left || x >= frame.right - 1) continue;
    if (!SecondClickFor({x, at.y})) at.x = x;
  }
  MoveCursor(at);
  PaceLikeAPerson(at);
  // The pointer's arrival handled before the press, as a person's hand comes to rest first.
  Settled(window);
  if (IsWindowEnabled(GetAncestor(window, GA_ROOT)) && WindowFromPoint(at) != window)
    std::printf("(the click at %ld,%ld falls on another window)\n", at.x, at.y);
  TraceClick(window, at);
  SendClick(at);
}

void PressKey(WORD vk) { Send({KeyInput(vk, false), KeyInput(vk, true)}); }

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD vk : keys) inputs.push_back(KeyInput(vk, false));
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
    inputs.push_back(KeyInput(*it, true));
  Send(inputs);
}

bool BringToFront(HWND window) {
  if (GetForegroundWindow() == window) return true;
  SetForegroundWindow(window);
  return WaitFor([&] { return GetForegroundWindow() == window; }, 2s);
}

bool MoveWindowTo(HWND window, POINT to) {
  if (!SetWindowPos(window, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
    return false;
  return WaitFor(
      [&] {
        const Rect r = WindowRect(window);
        return r.left == to.x && r.top == to.y;
      },
      2s);
}

void RequestClose(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

bool FocusAtRest(HWND window, Millis timeout) {
  if (!UnderWindowManager()) return Settled(window, timeout);
  const HWND root = GetAncestor(window, GA_ROOT);
  const bool atRest = WaitFor(
      [&] {
        const HWND front = GetForegroundWindow();
        if (!front || (IsWindowEnabled(root) && front != root)) return false;
        return XFocus() == XWindowOf(front);
      },
      timeout);
  return Settled(window, timeout) && atRest;
}

}  // namespace driver
