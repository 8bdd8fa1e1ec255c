// GoogleTest's thread-start helper over a Win32 event, for MinGW's win32 thread model,
// which has no std::mutex or std::condition_variable. Force-included into GoogleTest and
// everything that uses it, with GTEST_HAS_NOTIFICATION_ set.
#pragma once

#include <windows.h>

namespace testing::internal {

class Notification {
 public:
  Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  ~Notification() {
    if (event_) CloseHandle(event_);
  }
  void Notify() { SetEvent(event_); }
  void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

 private:
  HANDLE event_;
};

}  // namespace testing::internal
