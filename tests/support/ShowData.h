// What the show shows, as tests/show.json writes it out for every suite: the titles, the
// labels and captions, the message boxes and each screen's layout in twips. The file is
// built into the test program, so a change to it reaches the next build of the tests.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace showdata {

struct Box {
  std::u16string text;  // lines joined by CR LF
  std::u16string title;
  int style = 0;     // the message box style value
  std::string icon;  // what the style shows: "none", "information", "stop", ...
};

struct Control {
  std::string name;     // Image1, Label1, Command1, Command2
  std::string kind;     // "picture", "label" or "button"
  std::string picture;  // a picture's artwork: "info-bubble" or "question-bubble"
  std::u16string text;  // a label's text or a button's caption
  int left = 0, top = 0, width = 0, height = 0;
  int tabIndex = -1;  // pictures have none
  bool autoSize = false;
};

struct Screen {
  std::string name;
  std::u16string initialTitle;  // what the layout sets, until the first tick
  std::string titles;           // the day-title table it follows: "standard", "question" or "none"
  int clientWidth = 0, clientHeight = 0;
  int timerMs = 0;
  std::vector<Control> controls;  // in layout order

  // The control of that name; the test fails loudly (an exception) if there is none.
  const Control& control(std::string_view controlName) const;
};

struct Show {
  std::u16string applicationTitle;
  std::vector<std::u16string> standardTitles, questionTitles;  // one a show day, Monday first
  int fridayIndex = 0, sundayIndex = 0;
  std::vector<Box> openingBoxes, closingBoxes;
  Box warningBox;
  std::u16string tomorrowText, nextWeekText;
  std::vector<Screen> screens;  // Form1 to Form5
  // What a box of each style shows, as (style, icon): every icon a box can show.
  std::vector<std::pair<int, std::string>> boxIcons;

  const Screen& screen(std::string_view screenName) const;
  // The title `screenName` shows on `day`, by its table.
  const std::u16string& titleOf(std::string_view screenName, int day) const;
  int daysInWeek() const { return static_cast<int>(standardTitles.size()); }
};

// The show as the data file has it, read once.
const Show& TheShow();

// UTF-16 of a UTF-8 text (the data file's encoding).
std::u16string Utf16(std::string_view utf8);

}  // namespace showdata
