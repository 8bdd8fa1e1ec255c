// Writes the words of the show's first box (its title, text, kind and button, and what
// Ctrl+C on it copies) as a script
// the page runs as it is read: the page shows that box at once, before the program has
// started, and the program takes it over when it opens its first box (page-boxes.js). The
// program's own table of the opening, its own names of a box's kind and its own rule of a
// box's copy make them, so the page's first box is the program's.
// Run under Node.js at build time; every character that is not plain ASCII is escaped.
#include <cstdio>
#include <string>

#include "screens/Form1.h"
#include "toolkit/rules/BoxCopy.h"
#include "toolkit/web/PageEvents.h"
#include "toolkit/web/ScriptText.h"

int main() {
  using toolkit::web::ScriptText;
  const core::Box& box = screens::OpeningBoxes.front();
  const std::string_view kind = toolkit::web::BoxKindName(box.kind);
  const std::u16string copy = toolkit::BoxCopyText(box.title, box.text, {&toolkit::kOkCaption, 1});
  std::printf(
      "globalThis.ponyaraFirstBox = {title: %s, text: %s, alert: \"%.*s\", caption: %s, copy: "
      "%s};\n",
      ScriptText(box.title).c_str(), ScriptText(box.text).c_str(), static_cast<int>(kind.size()),
      kind.data(), ScriptText(toolkit::kOkCaption).c_str(), ScriptText(copy).c_str());
  return 0;
}
