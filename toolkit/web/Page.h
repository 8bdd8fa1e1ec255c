// What the parts of the web toolkit share about the page: the failure a call into it
// reports, its clock, and the lengths and sizes its script takes.
#pragma once

#include <emscripten.h>

#include <cstdint>
#include <string_view>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Geometry.h"

namespace toolkit::web {

inline constexpr std::uint32_t kPageFailure = 1;  // the page lacks an element the call needs

constexpr Status Checked(int ok) { return ok ? Status::Ok() : Status::Failed(kPageFailure); }

inline std::uint64_t Now() { return static_cast<std::uint64_t>(emscripten_get_now()); }

inline int Length(std::u16string_view text) { return static_cast<int>(text.size()); }
inline int Length(std::string_view text) { return static_cast<int>(text.size()); }

// CSS pixels at 96 dpi: 15 twips each. The browser scales them with its zoom and the
// display's pixel ratio.
inline int Css(int twips) { return TwipsToPixels(twips, kDefaultDpi); }

}  // namespace toolkit::web
