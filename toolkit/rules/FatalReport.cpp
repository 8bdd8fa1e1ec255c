#include "toolkit/rules/FatalReport.h"

namespace toolkit {

std::u16string FatalReportText(Operation operation, std::uint32_t systemError,
                               std::u16string_view systemText) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string number = u"0x00000000";
  for (std::size_t digit = 0; digit < 8; ++digit)
    number[9 - digit] = kHex[(systemError >> (4 * digit)) & 0xFu];
  // The system's text ends in a line break, which the box need not show.
  while (!systemText.empty() &&
         (systemText.back() == u'\r' || systemText.back() == u'\n' || systemText.back() == u' '))
    systemText.remove_suffix(1);
  std::u16string text(OperationName(operation));
  text.append(u"に失敗しました。\r\n");
  if (systemText.empty()) return text.append(u"エラー ").append(number);
  return text.append(systemText).append(u"（").append(number).append(u"）");
}

}  // namespace toolkit
