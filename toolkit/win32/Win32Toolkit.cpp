#include "toolkit/win32/Win32Toolkit.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "toolkit/rules/FatalReport.h"
#include "toolkit/win32/Input.h"
#include "toolkit/win32/OpenBox.h"
#include "toolkit/win32/ScreenWindow.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

// The system's text for an error code; an HRESULT that wraps a Win32 error reads as
// that error.
std::u16string SystemErrorText(std::uint32_t code) {
  if ((code & 0xFFFF0000u) == 0x80070000u) code &= 0xFFFFu;
  wchar_t buffer[512];
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                     buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
  return std::u16string(reinterpret_cast<const char16_t*>(buffer), length);
}

// Each kind of box as Windows draws it and sounds it, by its icon.
UINT IconOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Plain:
      break;
    case BoxKind::Information:
      return MB_ICONINFORMATION;
    case BoxKind::Stop:
      return MB_ICONSTOP;
  }
  return 0;  // no icon, the default sound
}

}  // namespace

Win32Toolkit::Win32Toolkit(HINSTANCE instance) : instance_(instance), assets_(instance) {}

void Win32Toolkit::start() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  if (!InitCommonControlsEx(&controls)) fatal(Operation::StartUp, LastErrorStatus());
  Status status = ScreenWindow::Register(instance_);
  if (status.ok) status = clock_.start(instance_);
  if (!status.ok) fatal(Operation::StartUp, status);
}

Status Win32Toolkit::createWindow(const WindowLayout& layout, WindowEvents& events,
                                  std::unique_ptr<Window>& out) {
  if (!stands_.hasRoom()) return Status::Failed(ERROR_NOT_ENOUGH_QUOTA);
  auto window = std::make_unique<ScreenWindow>(
      ScreenWindow::Context{instance_, clock_, assets_, input_, stands_}, layout, events);
  const Status status = window->create();
  if (status.ok) out = std::move(window);
  return status;
}

void Win32Toolkit::messageBox(std::u16string_view text, std::u16string_view title, BoxKind kind) {
  const std::u16string boxText(text);
  const std::u16string boxTitle(title);
  // It opens where the user looks (WindowStands.h): the screen in front owns it and takes no
  // input until it is answered; with none, it has no owner and opens where the screen shown
  // last was. Its one answer is OK: a box Windows cannot open is taken as answered, and the
  // show goes on.
  const HWND owner = ScreenWindow::HandleOf(stands_.boxOwner());
  const OpenBox open(input_, ScreenWindow::HandleOf(stands_.boxPlace()));
  MessageBoxW(owner, Wide(boxText), Wide(boxTitle), MB_OK | IconOf(kind));
}

void Win32Toolkit::run() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // The loop has one way out, the program's end. A failed read is reported and ends the
    // program with exit code 1; a WM_QUIT, which the program never posts, is another
    // program's and ends nothing.
    if (got == -1) fatal(Operation::ReadMessages, LastErrorStatus());
    if (got == 0) continue;
    input_.deliver(message);
  }
}

// No tick any more, and every screen window goes.
void Win32Toolkit::stopEverything() {
  clock_.stop();
  for (const HWND screen : ScreenWindow::All()) DestroyWindow(screen);
}

void Win32Toolkit::end() {
  stopEverything();
  ExitProcess(0);
}

void Win32Toolkit::fatal(Operation operation, Status status) {
  stopEverything();
  const std::u16string text =
      FatalReportText(operation, status.systemError, SystemErrorText(status.systemError));
  const std::u16string title(kFatalReportTitle);
  // No window of the program is left to own it; it asks for the foreground so that it does
  // not open behind other programs' windows. It is an open box like any other, the innermost
  // one if it opens while another box is open. Shown or not, the program ends with code 1.
  const OpenBox open(input_, nullptr);
  MessageBoxW(nullptr, Wide(text), Wide(title), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  ExitProcess(1);
}

}  // namespace toolkit::win32
