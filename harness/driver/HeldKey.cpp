#include "HeldKey.h"

#include <chrono>

namespace driver {

namespace {

// The key-downs of one key that reach the desktop's input queue, counted by a low-level
// hook of the driver's thread while it lives (the thread reads its messages meanwhile).
class KeyDownCount {
 public:
  explicit KeyDownCount(WORD vk)
      : hook_(SetWindowsHookExW(WH_KEYBOARD_LL, &Count, GetModuleHandleW(nullptr), 0)) {
    vk_ = vk;
    count_ = 0;
  }
  ~KeyDownCount() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  KeyDownCount(const KeyDownCount&) = delete;
  KeyDownCount& operator=(const KeyDownCount&) = delete;
  int count() const { return count_; }

 private:
  static LRESULT CALLBACK Count(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) &&
        reinterpret_cast<const KBDLLHOOKSTRUCT*>(data)->vkCode == vk_)
      ++count_;
    return CallNextHookEx(nullptr, code, message, data);
  }
  static inline WORD vk_ = 0;
  static inline int count_ = 0;
  HHOOK hook_;
};

// Reads the driver thread's messages (the hook's calls come so) for `time`, or until
// `done` holds.
template <typename Done>
bool PumpUntil(Millis time, Done done) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + time;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (done()) return true;
    const auto left = std::chrono::duration_cast<Millis>(end - Clock::now()).count();
    if (left <= 0) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left < 10 ? left : 10),
                              QS_ALLINPUT);
  }
}

bool IsDown(WORD vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

// Runs xdotool (a program of the system under Wine) with `arguments`. Wine gives no
// handle to wait on for such a program: the caller waits for what it does.
bool Xdotool(const std::string& arguments) {
  std::wstring command = L"/usr/bin/xdotool ";
  command.append(arguments.begin(), arguments.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started))
    return false;
  if (started.hThread) CloseHandle(started.hThread);
  if (started.hProcess) CloseHandle(started.hProcess);
  return true;
}

}  // namespace

int HoldKey(const Hold& hold) {
  const KeyDownCount keyDowns(hold.vk);
  if (!Xdotool("keydown " + hold.keys) || !PumpUntil(5s, [&] { return IsDown(hold.vk); }))
    return -1;
  PumpUntil(hold.held, [] { return false; });
  if (!Xdotool("keyup " + hold.keys) || !PumpUntil(5s, [&] { return !IsDown(hold.vk); })) return -1;
  return keyDowns.count();
}

}  // namespace driver
