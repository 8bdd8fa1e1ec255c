// What every part of the driver uses: time bounds, kernel handles, error texts and
// rectangles.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace driver {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// Owns a kernel handle.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  Handle(Handle&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
  Handle& operator=(Handle&& other) noexcept;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }
  HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  void reset();

 private:
  HANDLE h_ = nullptr;
};

// Polls `condition` every few milliseconds until it holds or `timeout` passes.
bool WaitFor(const std::function<bool()>& condition, Millis timeout);

// The system's text for an error code, for failure messages.
std::wstring ErrorText(DWORD code);
// UTF-8 of a wide string, for test output.
std::string Utf8(const std::wstring& text);

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  POINT centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace driver
