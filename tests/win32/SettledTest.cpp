// The driver's barrier (driver::Settled) against a thread of this program whose handling of a
// posted message is slow and may post more: once the barrier returns, every message posted
// before it, and every one those posted in turn, has been handled.
#include <gtest/gtest.h>

#include "harness/driver/Process.h"

namespace layer {
namespace {

constexpr UINT kCount = WM_APP + 1;  // wParam: how many more to post after this one
constexpr UINT kQuit = WM_APP + 2;

volatile LONG handled = 0;

LRESULT CALLBACK Counting(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCount) {
    Sleep(40);  // a slow handler, so that the barrier has something to wait for
    InterlockedIncrement(&handled);
    if (wParam > 0) PostMessageW(window, kCount, wParam - 1, 0);
    return 0;
  }
  if (message == kQuit) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Two windows of one thread of their own, the first shown, the second hidden.
class CountingThread {
 public:
  CountingThread() {
    thread_ = CreateThread(
        nullptr, 0,
        [](void* self) -> DWORD {
          static_cast<CountingThread*>(self)->run();
          return 0;
        },
        this, 0, nullptr);
    if (thread_) WaitForSingleObject(ready_, 10000);
  }
  ~CountingThread() {
    if (shown_) PostMessageW(shown_, kQuit, 0, 0);
    if (thread_) {
      WaitForSingleObject(thread_, 10000);
      CloseHandle(thread_);
    }
    CloseHandle(ready_);
  }
  CountingThread(const CountingThread&) = delete;
  CountingThread& operator=(const CountingThread&) = delete;
  HWND shown() const { return shown_; }
  HWND hidden() const { return hidden_; }

 private:
  void run() {
    WNDCLASSW type{};
    type.lpfnWndProc = Counting;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"PonyaraLayerCounting";
    RegisterClassW(&type);
    shown_ = CreateWindowExW(0, type.lpszClassName, L"counting", WS_OVERLAPPEDWINDOW, 37, 53, 211,
                             117, nullptr, nullptr, type.hInstance, nullptr);
    hidden_ = CreateWindowExW(0, type.lpszClassName, L"counting, hidden", WS_OVERLAPPEDWINDOW, 0, 0,
                              100, 100, nullptr, nullptr, type.hInstance, nullptr);
    if (shown_) ShowWindow(shown_, SW_SHOWNOACTIVATE);
    SetEvent(ready_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    if (hidden_) DestroyWindow(hidden_);
    if (shown_) DestroyWindow(shown_);
  }

  HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HWND shown_ = nullptr;
  HWND hidden_ = nullptr;
  HANDLE thread_ = nullptr;
};

struct Posting {
  const char* name;
  bool toHidden;     // posted to the thread's hidden window, the barrier asked of it
  int messages;      // posted one after the other
  WPARAM eachPosts;  // how many more each one posts in a chain
  LONG expected;
};

const Posting kPostings[] = {
    {"three posted at once", false, 3, 0, 3},
    {"one that posts the next, twice", false, 1, 2, 3},
    {"two, each posting two more", false, 2, 2, 6},
    {"three posted to a hidden window", true, 3, 0, 3},
};

TEST(Settled, WaitsForWhatWasPostedAndWhatThatPosted) {
  const CountingThread thread;
  ASSERT_NE(thread.shown(), nullptr);
  ASSERT_NE(thread.hidden(), nullptr);
  for (const Posting& posting : kPostings) {
    handled = 0;
    const HWND target = posting.toHidden ? thread.hidden() : thread.shown();
    for (int i = 0; i < posting.messages; ++i)
      ASSERT_TRUE(PostMessageW(target, kCount, posting.eachPosts, 0)) << posting.name;
    ASSERT_TRUE(driver::Settled(target)) << posting.name;
    EXPECT_EQ(handled, posting.expected) << posting.name;
  }
}

}  // namespace
}  // namespace layer
