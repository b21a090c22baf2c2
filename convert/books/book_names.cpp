// The monograph's name form: qualifiers and dates in parentheses never reach
// the names that the responsibility collection matches and the name
// builders write.
#include "common/pieces.h"
#include "convert/books/book_converter.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"

namespace convert {

std::string CBookConverter::NormalizeNameForm(std::string_view heading) const {
  CRecordText rt(state_);
  // The script is decided on the whole heading, before the cut.
  const bool cjk = rt.HasCjkCharacter(heading);
  std::string text = common::GetCharField(heading, '(', 0);
  text = gbk::ReplaceAll(text, ")", "");
  return JoinNameParts(text, cjk);
}

}  // namespace convert
