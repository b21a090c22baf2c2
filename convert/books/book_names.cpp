// The monograph's name form: qualifiers and dates in parentheses never reach
// the names that the responsibility collection matches and the name
// builders write.
#include <vector>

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
  std::vector<std::string> parts;
  for (int n = 0;; ++n) {
    std::string part = gbk::Trim(common::GetCharField(text, ',', n));
    if (part.empty()) break;
    parts.push_back(std::move(part));
  }
  if (parts.empty()) return {};
  const std::string_view gap = cjk ? "" : " ";
  std::string result = parts[0];
  for (size_t i = 1; i + 1 < parts.size(); ++i) result.append(gap).append(parts[i]);
  if (parts.size() >= 2 && !rt.IsDateOnly(parts.back())) result.append(gap).append(parts.back());
  return result;
}

}  // namespace convert
