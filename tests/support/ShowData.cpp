/*
 * Turns the JSON text built into the program into a Show that tests compare against. TheShow
 * triggers Read on first use, and Read hands each part of the document to a small converter that
 * copies it out, so nothing refers to the parsed JSON afterwards. Strings pass through Utf16 where
 * the data holds displayed text. Lookups by name throw when nothing matches, so a misspelt name
 * fails at once.
 */
#include "tests/support/ShowData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace showdata {

namespace {

// The data file's text, made into a string literal by the build.
constexpr char kShowJson[] =
#include "ShowJson.inc"
    ;

using nlohmann::json;

std::u16string Text(const json& value) { return Utf16(value.get<std::string>()); }

std::vector<std::u16string> Texts(const json& values) {
  std::vector<std::u16string> out;
  for (const json& value : values) out.push_back(Text(value));
  return out;
}

// The icon table is a JSON object, whose keys are strings, so a style of 64 is looked up as "64".
// A style missing from the table throws.
Box BoxOf(const json& box, const json& icons) {
  const int style = box.at("style").get<int>();
  return {Text(box.at("text")), Text(box.at("title")), style,
          icons.at(std::to_string(style)).get<std::string>()};
}

std::vector<Box> BoxesOf(const json& boxes, const json& icons) {
  std::vector<Box> out;
  for (const json& box : boxes) out.push_back(BoxOf(box, icons));
  return out;
}

// Fields read with at must be present, or parsing throws; those read with value fall back to a
// default. Position and size are pairs: "at" of [120, 240] gives left 120 and top 240.
Control ControlOf(const json& c) {
  Control control;
  control.name = c.at("name").get<std::string>();
  control.kind = c.at("kind").get<std::string>();
  control.picture = c.value("picture", "");
  control.text = Utf16(c.value("text", ""));
  control.left = c.at("at").at(0).get<int>();
  control.top = c.at("at").at(1).get<int>();
  control.width = c.at("size").at(0).get<int>();
  control.height = c.at("size").at(1).get<int>();
  control.tabIndex = c.value("tabIndex", -1);
  control.autoSize = c.value("autoSize", false);
  return control;
}

Screen ScreenOf(const json& s) {
  Screen screen;
  screen.name = s.at("name").get<std::string>();
  screen.initialTitle = Text(s.at("initialTitle"));
  screen.titles = s.at("titles").get<std::string>();
  screen.clientWidth = s.at("client").at(0).get<int>();
  screen.clientHeight = s.at("client").at(1).get<int>();
  screen.timerMs = s.at("timerMs").get<int>();
  for (const json& c : s.at("controls")) screen.controls.push_back(ControlOf(c));
  return screen;
}

Show Read() {
  const json data = json::parse(kShowJson);
  const json& icons = data.at("boxIcons");
  Show show;
  show.applicationTitle = Text(data.at("applicationTitle"));
  show.standardTitles = Texts(data.at("standardTitles"));
  show.questionTitles = Texts(data.at("questionTitles"));
  show.fridayIndex = data.at("fridayIndex").get<int>();
  show.sundayIndex = data.at("sundayIndex").get<int>();
  show.openingBoxes = BoxesOf(data.at("openingBoxes"), icons);
  show.warningBox = BoxOf(data.at("warningBox"), icons);
  show.closingBoxes = BoxesOf(data.at("closingBoxes"), icons);
  show.tomorrowText = Text(data.at("tomorrowText"));
  show.nextWeekText = Text(data.at("nextWeekText"));
  for (const json& s : data.at("screens")) show.screens.push_back(ScreenOf(s));
  // Keys go back from text to numbers here. The library sorts them as strings, so "112" would come
  // before "16".
  for (const auto& [style, icon] : icons.items())
    show.boxIcons.emplace_back(std::stoi(style), icon.get<std::string>());
  return show;
}

}  // namespace

const Control& Screen::control(std::string_view controlName) const {
  for (const Control& c : controls)
    if (c.name == controlName) return c;
  throw std::out_of_range(name + " has no control " + std::string(controlName));
}

const Screen& Show::screen(std::string_view screenName) const {
  for (const Screen& s : screens)
    if (s.name == screenName) return s;
  throw std::out_of_range("no screen " + std::string(screenName));
}

// The screen names its table, and day is a zero-based index into it. A negative day becomes a huge
// index in the cast, so at throws for it too.
const std::u16string& Show::titleOf(std::string_view screenName, int day) const {
  const std::string& table = screen(screenName).titles;
  if (table == "standard") return standardTitles.at(static_cast<std::size_t>(day));
  if (table == "question") return questionTitles.at(static_cast<std::size_t>(day));
  throw std::out_of_range(std::string(screenName) + " follows no day-title table");
}

const Show& TheShow() {
  // Built once, on the first call; if Read throws, the next call tries again.
  static const Show show = Read();
  return show;
}

std::u16string Utf16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For C3 A9 that gives 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    // The second bound stops a sequence cut short at the end of the text from reading past it.
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    // Codes above 0xFFFF need a surrogate pair. U+1F600 leaves 0xF600, which splits into 0xD800 +
    // 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

}  // namespace showdata
