// What Ctrl+C on an open message box copies, as Windows' own boxes copy it, and the caption
// of the one button the program's boxes have.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace toolkit {

// The caption of a box's OK button.
inline constexpr std::u16string_view kOkCaption = u"OK";

// The title, the text and the buttons' captions, each on a line of its own between dashed
// lines, with CR LF after every line; the text keeps its own line breaks, and on the last
// line every caption is followed by three spaces:
//   ---------------------------
//   <title>
//   ---------------------------
//   <text>
//   ---------------------------
//   <caption>___<caption>___   (_ a space)
//   ---------------------------
std::u16string BoxCopyText(std::u16string_view title, std::u16string_view text,
                           std::span<const std::u16string_view> captions);

}  // namespace toolkit
