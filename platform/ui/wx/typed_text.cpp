/*
 * Checks an edit's text in the order encoding, digits, length, where the first failure decides the
 * refusal, and evens out line ends for message boxes.
 */
#include "platform/ui/wx/typed_text.h"

#include "platform/text/gbk.h"
#include "platform/ui/control.h"

namespace ui::wxb {

Typed CheckTyped(std::string_view utf8, uint32_t style, int limit) {
  auto gbk = text::Utf8ToGbk(utf8);
  if (!gbk) return {Refusal::NoGbkForm, {}};
  if (style & kDigitsOnly)
    for (char ch : *gbk)
      if (ch < '0' || ch > '9') return {Refusal::NotDigits, {}};
  // The limit counts GBK bytes, not characters: with a limit of 4, two Chinese characters fit and
  // three do not.
  if (limit > 0 && static_cast<int>(gbk->size()) > limit) return {Refusal::TooLong, {}};
  return {Refusal::None, std::move(*gbk)};
}

std::string NoGbkFormMessage() {
  return "输入的文字中有本系统无法保存的字符，这次输入没有被接受。";
}

std::string BoxLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out.push_back(text[i]);
      continue;
    }
    out.push_back('\n');
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace ui::wxb
