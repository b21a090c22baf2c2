// What an edit accepts from the user: the rules of its style and length
// limit applied to the whole new text. Kept apart from the widgets so the
// rules are tested without a display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui::wxb {

enum class Refusal {
  None,
  NoGbkForm,   // a character the program's text cannot hold
  NotDigits,   // a digits-only edit got something else
  TooLong,     // more bytes of GBK than the edit's limit
};

struct Typed {
  Refusal refusal = Refusal::None;
  std::string gbk;   // the accepted text when refusal is None
};

// utf8 is the edit's whole text after the user's change; style holds the
// control's style bits, limit its byte limit (0 = none).
Typed CheckTyped(std::string_view utf8, uint32_t style, int limit);

// A message box's text with each line end (CR LF, LF or a lone CR) made one
// LF: the toolkit draws CR LF as two breaks and a lone CR as none.
std::string BoxLineBreaks(std::string_view text);

// The message shown when input is refused for having no GBK form.
std::string NoGbkFormMessage();

}  // namespace ui::wxb
