// Reading NII record texts: items, groups, stretches and string fields.
#include <algorithm>

#include "convert/engine/gbk_search.h"
#include "convert/engine/record_index.h"
#include "convert/engine/record_text.h"

namespace convert {
namespace {

// The n-th occurrence of pattern, each next search from behind the first
// character of the hit before; npos when there are fewer than n + 1.
size_t NthHit(std::string_view text, std::string_view pattern, int n,
              const RecordIndex* index = nullptr) {
  if (n < 0) return gbk::npos;
  size_t pos = 0;
  for (int count = 0;; ++count) {
    // A pattern behind RS begins with a byte that no trail byte equals: the
    // index (or the plain search) finds it where a character begins.
    size_t hit = index ? index->Find(pattern, pos) : gbk::Find(text, pattern, pos);
    if (hit == gbk::npos || count == n) return hit;
    pos = hit + gbk::CharLen(text, hit);
  }
}

std::string Stretch(std::string_view text, size_t begin, size_t end) {
  if (begin >= text.size() || end <= begin) return {};
  return std::string(text.substr(begin, end == gbk::npos ? gbk::npos : end - begin));
}

}  // namespace

std::string CRecordText::GetItem(std::string_view text, char separator, std::string_view tag,
                                 int n) const {
  std::string key(1, separator);
  key.append(tag);
  size_t p = NthHit(text, key, n, separator == kRS ? IndexFor(state_, text) : nullptr);
  if (p == gbk::npos) return std::string(kEnd);
  size_t begin = p + key.size();
  size_t end = gbk::Find(text, std::string_view(&separator, 1), begin);
  return Stretch(text, begin, end);
}

std::string CRecordText::GetGroup(std::string_view text, char separator, std::string_view open,
                                  std::string_view close, int n) const {
  std::string openKey(1, separator), closeKey(1, separator);
  openKey.append(open);
  closeKey.append(close);
  const RecordIndex* index = separator == kRS ? IndexFor(state_, text) : nullptr;
  size_t p = NthHit(text, openKey, n, index);
  if (p == gbk::npos) return std::string(kEnd);
  // The content starts with the RS that ends the open item and runs up to
  // the first close item behind it (or to the end without one).
  size_t begin = p + openKey.size();
  size_t end = index ? index->Find(closeKey, begin) : gbk::Find(text, closeKey, begin);
  return Stretch(text, begin, end);
}

std::string CRecordText::GetBetween(std::string_view text, std::string_view open,
                                    std::string_view close, int n) const {
  size_t p = NthHit(text, open, n);
  if (p == gbk::npos) return std::string(kEnd);
  size_t begin = p + open.size();
  size_t end = close.empty() ? gbk::npos : gbk::Find(text, close, begin);
  return Stretch(text, begin, end);
}

std::string CRecordText::GetStringField(std::string_view text, std::string_view separator,
                                        int n) const {
  if (n < 0) return {};
  size_t begin = 0;
  for (int i = 0;; ++i) {
    size_t hit = gbk::Find(text, separator, begin);
    if (hit == gbk::npos) {
      // The field behind the last separator (or the whole text) runs to the
      // end; every field beyond it is empty.
      return i == n ? std::string(text.substr(begin)) : std::string();
    }
    if (i == n) return std::string(text.substr(begin, hit - begin));
    begin = hit + separator.size();
  }
}

std::vector<std::string> CRecordText::GetStringFields(std::string_view text,
                                                     std::string_view separator) const {
  std::vector<std::string> fields;
  size_t begin = 0;
  for (size_t hit; (hit = gbk::Find(text, separator, begin)) != gbk::npos;
       begin = hit + separator.size())
    fields.emplace_back(text.substr(begin, hit - begin));
  fields.emplace_back(text.substr(std::min(begin, text.size())));
  return fields;
}

}  // namespace convert
