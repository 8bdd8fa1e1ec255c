// One screen's top-level window and its controls, laid out in twips at the window's DPI.
// The window procedure hands each message to a member function of the window's object;
// the window reports to its screen through the events interface the screen gave it.
//
// Its member functions are spread over one file for each concern: ScreenWindow.cpp (the
// window, its messages, its show and hide), ScreenControls.cpp (building the controls),
// ScreenAtDpi.cpp (the layout at a DPI: the texts measured, the rectangles the rule
// LayOutScreen gives applied, once for each new DPI, face or text), ScreenFocus.cpp (keys and
// focus), ScreenPlacement.cpp (where, on which monitor), ScreenRequests.cpp (what the system
// and other programs ask of it: a close, a system command, a DPI change) and ScreenPaint.cpp
// (what the window draws itself).
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/CloseRequest.h"
#include "toolkit/rules/HeldClose.h"
#include "toolkit/rules/InputArbiter.h"
#include "toolkit/rules/Keys.h"
#include "toolkit/rules/ScreenLayout.h"
#include "toolkit/rules/ShownText.h"
#include "toolkit/rules/WindowStands.h"
#include "toolkit/win32/Handles.h"
#include "toolkit/win32/WindowNames.h"
#include "toolkit/win32/WindowProc.h"

namespace toolkit::win32 {

class Assets;
class Clock;
class Input;

class ScreenWindow final : public Window {
 public:
  // What every screen window is handed: the program's instance, the shared clock, the
  // per-DPI fonts, icons and pictures, what the input has been, and the record of where
  // each window stands, which it writes for itself.
  struct Context {
    HINSTANCE instance;
    Clock& clock;
    Assets& assets;
    Input& input;
    WindowStands& stands;
  };

  ScreenWindow(const Context& context, const WindowLayout& layout, WindowEvents& events);
  ~ScreenWindow() override;
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // The window class of every screen.
  static Status Register(HINSTANCE instance);
  // The screen window of a top-level window, or nullptr for any other window.
  static ScreenWindow* FromHandle(HWND window);
  // The screen window recorded as `id`, or nullptr for none.
  static HWND HandleOf(std::optional<WindowStands::Id> id);
  // Every screen window of the program, top first.
  static std::vector<HWND> All();

  Status create();

  // Window
  Status addPicture(const PictureLayout& layout) override;
  Status addLabel(const LabelLayout& layout, Label*& out) override;
  Status addButton(const ButtonLayout& layout, Handler onClick) override;
  Status startTimer(const TimerLayout& layout, Handler onTick) override;
  Status show() override;
  Status hide() override;
  Status setTitle(std::u16string_view title) override;

  // Where a press or click on the window lands, as the input rules weigh it.
  Landing stands() const;
  // Where the focus is among its buttons, and the button at `position` in tab order taking it.
  FocusAt focusAt() const;
  void focusButton(std::size_t position);

 private:
  struct Control {
    ControlKind kind;
    HWND window = nullptr;                         // a child: destroyed with its parent
    int left = 0, top = 0, width = 0, height = 0;  // twips
    int tabIndex = 0;                              // labels and buttons
    bool autoSize = false;                         // labels
    Artwork artwork{};                             // pictures
    ShownText text{u""};                           // caption or label text
    Handler onClick{};                             // buttons
  };
  class LabelControl;
  friend LRESULT CALLBACK ObjectProc<ScreenWindow>(HWND, UINT, WPARAM, LPARAM);

  LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void onActivate(WPARAM wParam);
  void onCommand(WPARAM wParam, LPARAM lParam);
  // What the system and other programs ask (ScreenRequests.cpp). The window and the boxes
  // as a close request finds them; whether a system command is let through to the
  // default handling; a WM_DPICHANGED, believed only as far as the window's DPI confirms.
  CloseOutcome closeOutcome(CloseRequest request) const;
  void onCloseRequest(CloseRequest request);
  bool takesSystemCommand(WPARAM wParam) const;
  void onDpiChangedMessage(WPARAM wParam, LPARAM lParam);
  void onDpiChanged(UINT dpi, const RECT& suggested);
  bool onDrawItem(const DRAWITEMSTRUCT& item);
  void onEraseBackground(HDC dc);
  void focusControl(HWND child);

  Status addControl(Control control, const wchar_t* className, DWORD style);
  Status applyTabOrder();
  UINT dpi() const { return laid_.dpi; }
  UINT layoutDpi() const { return laid_.layoutDpi; }
  // A window just made, with no control yet: its frame at its DPI.
  Status layOutNew(UINT dpi);
  Status sizeFrame(const ScreenPixels& pixels);
  Status relayout(UINT dpi);
  // The controls laid out for the first time, at the first showing; after it, again for
  // `cause` (before it, nothing: the first showing measures every text as it is then).
  Status layOutFirst();
  Status layOutAgain(LayoutCause cause);
  Status applyLayout(LayoutCause cause);
  Status measure(HFONT font, std::span<PlacedControl> out, FaceMetrics& face) const;
  Status placeControl(const Control& control, const Rect& rect);
  Status prepareArtwork();
  Status setLabelText(std::size_t index, std::u16string_view text);
  Status coverMonitor(HWND reference, UINT flags);
  Status place(Placement placement);
  const WindowStand& stand() const { return stands_[id_]; }
  void onDisplayChange();
  Status keepInReach();
  DWORD style() const;
  DWORD exStyle() const;

  HINSTANCE instance_;
  Clock& clock_;
  Assets& assets_;
  Input& input_;
  WindowStands& stands_;
  const WindowStands::Id id_;
  WindowEvents& events_;
  WindowLayout layout_;
  ShownText title_;
  std::vector<Control> controls_;
  std::vector<std::unique_ptr<LabelControl>> labels_;
  std::vector<HWND> buttons_;  // in tab order: the only controls that take the focus
  // How the window was last laid out: written by ScreenAtDpi.cpp alone, which lays it out
  // once for each new DPI, face or text; the other files read dpi() and layoutDpi().
  struct Laid {
    UINT dpi = 96;          // the window's DPI: its frame, icons and font
    UINT layoutDpi = 96;    // its twips and pictures: dpi, enlarged for larger texts
    HFONT font = nullptr;   // the font its labels and buttons were last laid out in
    UINT iconDpi = 0;       // what its icon was made for; 0 until its first showing
    bool controls = false;  // its controls laid out, from its first showing on
  } laid_;
  HWND focus_ = nullptr;  // the child that had the focus when the window was last active
  UniqueWindow window_;   // last: destroyed first, while the members above still exist
};

// The label a screen holds: it sets its text through its window.
class ScreenWindow::LabelControl final : public toolkit::Label {
 public:
  LabelControl(ScreenWindow& window, std::size_t index) : window_(window), index_(index) {}
  Status setText(std::u16string_view text) override { return window_.setLabelText(index_, text); }

 private:
  ScreenWindow& window_;
  std::size_t index_;
};

}  // namespace toolkit::win32
