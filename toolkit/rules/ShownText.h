// A title or label text as the window shows it, so that setting the same text again
// costs nothing: the screens set their titles on every tick.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/Toolkit.h"

namespace toolkit {

class ShownText {
 public:
  explicit ShownText(std::u16string_view shown) : text_(shown) {}

  // Sets `text` through `apply` (a call taking the whole text, NUL-terminated, and
  // returning a Status) unless it is already shown. After a failure the shown text is
  // unknown: the next set applies again, whatever it sets.
  template <class Apply>
  Status set(std::u16string_view text, Apply&& apply) {
    if (known_ && text == text_) return Status::Ok();
    text_.assign(text);
    const Status status = apply(static_cast<const std::u16string&>(text_));
    known_ = status.ok;
    return status;
  }

  const std::u16string& text() const { return text_; }

 private:
  std::u16string text_;
  bool known_ = true;
};

}  // namespace toolkit
