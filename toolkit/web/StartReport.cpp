// Writes the words of the report that the page shows when it cannot start the program
// (the browser has no WebAssembly, or refuses or cannot read the page's own) as a script
// that the loader runs first: the program's own fatal report of its start-up, with the
// browser's reason where the system's text goes. The report is made with U+FFFF there, a
// character no text holds, and written as the text before it and the text after it: the
// page itself holds no such character, which no valid page may.
// Run under Node.js at build time; every character that is not plain ASCII is escaped.
#include <cstdio>
#include <string>

#include "toolkit/rules/FatalReport.h"
#include "toolkit/web/Page.h"
#include "toolkit/web/ScriptText.h"

int main() {
  using toolkit::web::ScriptText;
  const std::u16string text =
      toolkit::FatalReportText(toolkit::Operation::StartUp, toolkit::web::kStartFailure, u"\uFFFF");
  const std::size_t reason = text.find(u'\uFFFF');
  if (reason == std::u16string::npos) return 1;
  std::printf("Module[\"startReport\"] = {title: %s, before: %s, after: %s};\n",
              ScriptText(toolkit::kFatalReportTitle).c_str(),
              ScriptText(std::u16string_view(text).substr(0, reason)).c_str(),
              ScriptText(std::u16string_view(text).substr(reason + 1)).c_str());
  return 0;
}
