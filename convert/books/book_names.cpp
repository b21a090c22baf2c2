// The monograph's name form: qualifiers and dates in parentheses never reach
// the names that the responsibility collection matches and the name
// builders write.
#include "convert/books/book_converter.h"
#include "convert/engine/record_text.h"

namespace convert {

std::string CBookConverter::NormalizeNameForm(std::string_view heading) const {
  CRecordText rt(state_);
  // The script is decided on the whole heading, before the cut.
  const bool cjk = rt.HasCjkCharacter(heading);
  // The heading up to its first "(", without ")": both are below 0x40, so
  // every such byte is a character of its own.
  const std::string_view cut = heading.substr(0, heading.find('('));
  if (cut.find(')') == std::string_view::npos) return JoinNameParts(cut, cjk);
  std::string text;
  text.reserve(cut.size());
  for (char c : cut) {
    if (c != ')') text.push_back(c);
  }
  return JoinNameParts(text, cjk);
}

}  // namespace convert
