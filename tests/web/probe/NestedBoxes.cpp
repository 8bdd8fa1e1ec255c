// A page for the web suite: a timer tick that opens a box while another box is open, on
// the page's toolkit. The window's title tells the suite how far the program got.
#include <memory>
#include <string>

#include "toolkit/web/WebToolkit.h"

namespace {

struct Events final : toolkit::WindowEvents {
  void onCloseRequest() override {}
  void onSessionEnd() override {}
  void onFailure(toolkit::Operation, toolkit::Status) override {}
};

toolkit::web::WebToolkit* kit = nullptr;
std::unique_ptr<toolkit::Window> window;
int ticks = 0;
bool innerOpened = false;

void Tick() {
  ++ticks;
  if (innerOpened) return;
  innerOpened = true;
  kit->messageBox(u"inner", u"inner", toolkit::BoxKind::Information);
  window->setTitle(u"inner answered");
}

}  // namespace

int main() {
  static toolkit::web::WebToolkit toolkit;
  static Events events;
  kit = &toolkit;
  toolkit.createWindow(
      {.name = "Probe", .title = u"started", .clientWidth = 3000, .clientHeight = 1500}, events,
      window);
  // A timer that keeps its time, busy or at rest.
  window->startTimer({.intervalMs = 50}, Tick);
  toolkit.messageBox(u"outer", u"outer", toolkit::BoxKind::Stop);
  window->show();
  const int answeredAfter = ticks;
  for (;;) {
    // Ticks go on after both boxes: the title counts them.
    toolkit.messageBox(u"again", u"again", toolkit::BoxKind::Plain);
    const std::string text = "ticks " + std::to_string(ticks - answeredAfter);
    window->setTitle(std::u16string(text.begin(), text.end()));
  }
}
