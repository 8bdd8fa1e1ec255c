/*
 * Implements the driver's handle ownership, its polling wait and its text helpers.
 */
#include "Basics.h"

namespace driver {

Handle& Handle::operator=(Handle&& other) noexcept {
  // Without this test a self-move would close the handle and lose it.
  if (this != &other) {
    reset();
    h_ = other.h_;
    other.h_ = nullptr;
  }
  return *this;
}

void Handle::reset() {
  if (h_) CloseHandle(h_);
  h_ = nullptr;
}

bool WaitFor(const std::function<bool()>& condition, Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    // One last check past the deadline, so a condition that came true during the sleep or a slow
    // first check still counts.
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    Sleep(3);
  }
}

std::wstring ErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // A code without a system text yields its number, as in "error 1234".
  std::wstring text = length ? std::wstring(buffer, length) : L"error " + std::to_wstring(code);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  return text;
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  // The first call only measures. Passing the length leaves out the terminator, so size is exactly
  // the bytes needed.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

}  // namespace driver
