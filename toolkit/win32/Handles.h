// Owning wrappers for the Win32 handles and COM pointers of the toolkit: each releases
// what it holds exactly once, when it goes out of scope or is reset.
#pragma once

#include <windows.h>

#include <utility>

namespace toolkit::win32 {

template <class Handle, auto Release>
class Unique {
 public:
  Unique() = default;
  explicit Unique(Handle handle) : handle_(handle) {}
  ~Unique() { reset(); }
  Unique(Unique&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;

  void reset(Handle handle = Handle{}) {
    if (handle_) Release(handle_);
    handle_ = handle;
  }
  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }

 private:
  Handle handle_{};
};

inline void DestroyWindowHandle(HWND window) { DestroyWindow(window); }
inline void DeleteGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void DestroyIconHandle(HICON icon) { DestroyIcon(icon); }
inline void DeleteDcHandle(HDC dc) { DeleteDC(dc); }
inline void FreeLibraryHandle(HMODULE module) { FreeLibrary(module); }
inline void UnhookHandle(HHOOK hook) { UnhookWindowsHookEx(hook); }

using UniqueWindow = Unique<HWND, &DestroyWindowHandle>;
using UniqueFont = Unique<HFONT, &DeleteGdiObject>;
using UniqueBitmap = Unique<HBITMAP, &DeleteGdiObject>;
using UniqueIcon = Unique<HICON, &DestroyIconHandle>;
using UniqueMemoryDc = Unique<HDC, &DeleteDcHandle>;
using UniqueModule = Unique<HMODULE, &FreeLibraryHandle>;
using UniqueHook = Unique<HHOOK, &UnhookHandle>;

// A window's device context, from GetDC to ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// An object selected into a device context until the end of the scope.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace toolkit::win32
