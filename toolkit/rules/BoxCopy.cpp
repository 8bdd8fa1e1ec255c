/*
 * Builds the copied text in one string, each section closed by the same rule.
 */
#include "toolkit/rules/BoxCopy.h"

namespace toolkit {

std::u16string BoxCopyText(std::u16string_view title, std::u16string_view text,
                           std::span<const std::u16string_view> captions) {
  // Carries its own line end, so appends after it start a new line.
  static constexpr std::u16string_view kRule = u"---------------------------\r\n";
  std::u16string copy(kRule);
  copy.append(title).append(u"\r\n").append(kRule);
  copy.append(text).append(u"\r\n").append(kRule);
  for (const std::u16string_view caption : captions) copy.append(caption).append(u"   ");
  return copy.append(u"\r\n").append(kRule);
}

}  // namespace toolkit
