// A text of the program as a JavaScript string literal in plain ASCII, every other
// character escaped: for the words the build writes into the page (StartReport.cpp,
// FirstBox.cpp), run under Node.js.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace toolkit::web {

inline std::string ScriptText(std::u16string_view text) {
  std::string quoted = "\"";
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\' && c != u'<') {
      quoted += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      quoted += escape;
    }
  }
  return quoted + "\"";
}

}  // namespace toolkit::web
