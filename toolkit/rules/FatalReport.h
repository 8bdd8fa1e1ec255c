// What the program says when a toolkit call fails and it must end: which operation
// failed and the system's own words for why, under a title of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Toolkit.h"

namespace toolkit {

// The report's title. Every box of the show has its own title; this one says what it is.
inline constexpr std::u16string_view kFatalReportTitle = u"エラー";

// The Japanese name of an operation, as the report shows it.
std::u16string_view OperationName(Operation operation);

// "<operation>に失敗しました。", CR LF, then the system's text for the error with its code
// in hexadecimal, or the code alone where the system has no text for it.
std::u16string FatalReportText(Operation operation, std::uint32_t systemError,
                               std::u16string_view systemText);

}  // namespace toolkit
