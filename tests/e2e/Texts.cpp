/*
 * Turns the show's data into the texts and ids that the checks compare with. Read builds a
 * screen's entry, TextOf hands it out by Form, and TitleFor uses it to pick the title table.
 */
#include "Texts.h"

#include <stdexcept>

namespace e2e {

// Copies unit by unit, which keeps surrogate pairs whole because wchar_t is 16 bits on Windows.
std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

int IdOf(const std::string& controlName) {
  const struct {
    const char* name;
    int id;
  } ids[] = {{"Image1", driver::kImage1},
             {"Label1", driver::kLabel1},
             {"Command1", driver::kCommand1},
             {"Command2", driver::kCommand2}};
  for (const auto& entry : ids)
    if (controlName == entry.name) return entry.id;
  throw std::out_of_range("no child window id for " + controlName);
}

namespace {

ScreenText Read(const char* name) {
  const showdata::Screen& screen = showdata::TheShow().screen(name);
  ScreenText text{
      name, {}, {}, {}, screen.titles == "question", screen.clientWidth, screen.clientHeight, 0};
  // -1 means no button yet. Tab indexes 2, 0, 1 set firstTab to 2, then 0, and 1 is passed over;
  // on a tie the earlier button stays.
  int firstTab = -1;
  for (const showdata::Control& control : screen.controls) {
    if (control.kind == "label") text.label = Wide(control.text);
    if (control.name == "Command1") text.command1 = Wide(control.text);
    if (control.name == "Command2") text.command2 = Wide(control.text);
    // The focus goes to the button first in tab order.
    if (control.kind == "button" && (firstTab < 0 || control.tabIndex < firstTab)) {
      firstTab = control.tabIndex;
      text.focused = IdOf(control.name);
    }
  }
  return text;
}

}  // namespace

const ScreenText& TextOf(Form form) {
  // Filled once, on the first call. The Form value is the index, so this order must match the
  // enum.
  static const ScreenText texts[] = {Read("Form1"), Read("Form2"), Read("Form3"), Read("Form4")};
  return texts[static_cast<int>(form)];
}

const std::wstring& TitleFor(Form form, int day) {
  return TextOf(form).question ? kQuestionTitles[day] : kStandardTitles[day];
}

BoxText BoxOf(const showdata::Box& box) {
  const driver::BoxIcon icon = box.icon == "stop"          ? driver::BoxIcon::Stop
                               : box.icon == "information" ? driver::BoxIcon::Information
                                                           : driver::BoxIcon::None;
  return {Wide(box.text), Wide(box.title), icon};
}

}  // namespace e2e
