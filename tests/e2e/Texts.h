// What the program shows, character for character, as the data file every suite reads
// (tests/show.json) has it: titles, labels, captions and the eight message boxes. Compared
// as code points, so full-width and ASCII forms of the same punctuation never pass for
// each other.
#pragma once

#include <string>
#include <vector>

#include "Driver.h"
#include "tests/support/ShowData.h"

namespace e2e {

// The data file's text as this program's wide strings (both UTF-16).
std::wstring Wide(const std::u16string& text);

inline const int kDaysInWeek = showdata::TheShow().daysInWeek();  // Monday to Friday, Sunday
inline const int kFriday = showdata::TheShow().fridayIndex;
inline const int kSunday = showdata::TheShow().sundayIndex;

inline const std::vector<std::wstring> kStandardTitles = [] {
  std::vector<std::wstring> titles;
  for (const auto& title : showdata::TheShow().standardTitles) titles.push_back(Wide(title));
  return titles;
}();
inline const std::vector<std::wstring> kQuestionTitles = [] {
  std::vector<std::wstring> titles;
  for (const auto& title : showdata::TheShow().questionTitles) titles.push_back(Wide(title));
  return titles;
}();

inline const std::wstring kTomorrowText = Wide(showdata::TheShow().tomorrowText);
inline const std::wstring kNextWeekText = Wide(showdata::TheShow().nextWeekText);

// The four screens of a show day, in the order they come.
enum class Form { Form1, Form2, Form3, Form4 };
inline constexpr Form kShowDay[] = {Form::Form1, Form::Form2, Form::Form3, Form::Form4};

struct ScreenText {
  const char* name;
  std::wstring label;             // Label1 (Form4's is the tomorrow text until the first Friday)
  std::wstring command1;          // caption of Command1
  std::wstring command2;          // caption of Command2, Form4 only
  bool question;                  // titled from the question table
  int clientWidth, clientHeight;  // twips
  int focused;                    // child id holding the focus when first shown
};

const ScreenText& TextOf(Form form);
const std::wstring& TitleFor(Form form, int day);
// The child window id of a control, by its name in the data file (Image1, Label1, ...).
int IdOf(const std::string& controlName);

struct BoxText {
  std::wstring text;
  std::wstring title;
  driver::BoxIcon icon;
};

BoxText BoxOf(const showdata::Box& box);
inline const std::vector<BoxText> kOpeningBoxes = [] {
  std::vector<BoxText> boxes;
  for (const auto& box : showdata::TheShow().openingBoxes) boxes.push_back(BoxOf(box));
  return boxes;
}();
inline const BoxText kWarningBox = BoxOf(showdata::TheShow().warningBox);
inline const std::vector<BoxText> kClosingBoxes = [] {
  std::vector<BoxText> boxes;
  for (const auto& box : showdata::TheShow().closingBoxes) boxes.push_back(BoxOf(box));
  return boxes;
}();

}  // namespace e2e
