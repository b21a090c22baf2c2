// Reading NII record texts: items, groups, stretches and string fields.
#include "convert/engine/nii_text.h"

#include <algorithm>

#include "convert/engine/gbk_search.h"
#include "convert/engine/record_index.h"
#include "convert/engine/search_key.h"

namespace convert {
namespace {

// Where key next occurs in text at or behind from: through the index of
// the work record when text lies inside it (keys behind RS begin with a
// byte that no trail byte equals, so its hits are character boundaries),
// else by the character-boundary search.
size_t FindIn(std::string_view text, std::string_view key, size_t from, const RecordIndex* index) {
  return index ? index->FindIn(text, key, from) : gbk::Find(text, key, from);
}

// The n-th occurrence of pattern, each next search from behind the first
// character of the hit before; npos when there are fewer than n + 1.
size_t NthHit(std::string_view text, std::string_view pattern, int n,
              const RecordIndex* index = nullptr) {
  if (n < 0) return gbk::npos;
  size_t pos = 0;
  for (int count = 0;; ++count) {
    size_t hit = FindIn(text, pattern, pos, index);
    if (hit == gbk::npos || count == n) return hit;
    pos = hit + gbk::CharLen(text, hit);
  }
}

std::string Stretch(std::string_view text, size_t begin, size_t end) {
  if (begin >= text.size() || end <= begin) return {};
  return std::string(text.substr(begin, end == gbk::npos ? gbk::npos : end - begin));
}

// Where a one-byte separator next stands at or behind from; a byte below
// 0x40 is never a trail byte, so a plain byte search finds it.
size_t FindSeparator(std::string_view text, char separator, size_t from) {
  if (static_cast<unsigned char>(separator) < 0x40)
    return from >= text.size() ? gbk::npos : text.find(separator, from);
  return gbk::Find(text, std::string_view(&separator, 1), from);
}

}  // namespace

std::string NiiText::GetItem(std::string_view text, char separator, std::string_view tag,
                             int n) const {
  if (separator == kRS && n >= 0) {
    if (const RecordIndex* index = IndexWithin(state_, text)) {
      // Through the index, tag by tag, each next search from behind the RS
      // of the hit before.
      size_t p = index->FindItemIn(text, tag, 0);
      for (int count = 0; p != gbk::npos && count < n; ++count)
        p = index->FindItemIn(text, tag, p + 1);
      if (p == gbk::npos) return std::string(kEnd);
      const size_t begin = p + 1 + tag.size();
      return Stretch(text, begin, FindSeparator(text, kRS, begin));
    }
  }
  const SearchKey key(separator, tag);
  size_t p = NthHit(text, key.view(), n, separator == kRS ? IndexWithin(state_, text) : nullptr);
  if (p == gbk::npos) return std::string(kEnd);
  size_t begin = p + key.view().size();
  size_t end = FindSeparator(text, separator, begin);
  return Stretch(text, begin, end);
}

std::string NiiText::GetGroup(std::string_view text, char separator, std::string_view open,
                              std::string_view close, int n) const {
  const SearchKey openKey(separator, open), closeKey(separator, close);
  const RecordIndex* index = separator == kRS ? IndexWithin(state_, text) : nullptr;
  size_t p = NthHit(text, openKey.view(), n, index);
  if (p == gbk::npos) return std::string(kEnd);
  // The content starts with the RS that ends the open item and runs up to
  // the first close item behind it (or to the end without one).
  size_t begin = p + openKey.view().size();
  size_t end = FindIn(text, closeKey.view(), begin, index);
  return Stretch(text, begin, end);
}

std::string NiiText::GetBetween(std::string_view text, std::string_view open,
                                std::string_view close, int n) const {
  size_t p = NthHit(text, open, n);
  if (p == gbk::npos) return std::string(kEnd);
  size_t begin = p + open.size();
  size_t end = close.empty() ? gbk::npos : gbk::Find(text, close, begin);
  return Stretch(text, begin, end);
}

std::string NiiText::GetStringField(std::string_view text, std::string_view separator,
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

std::vector<std::string> NiiText::GetStringFields(std::string_view text,
                                                 std::string_view separator) const {
  // The first separators are found before the fields are made, so that the
  // list is made at its size; a text with more goes on growing it.
  constexpr size_t kFirst = 16;
  size_t hits[kFirst];
  size_t found = 0, begin = 0;
  for (size_t hit; found < kFirst && (hit = gbk::Find(text, separator, begin)) != gbk::npos;
       begin = hit + separator.size())
    hits[found++] = hit;
  std::vector<std::string> fields;
  fields.reserve(found + 1);
  begin = 0;
  for (size_t i = 0; i < found; begin = hits[i] + separator.size(), ++i)
    fields.emplace_back(text.substr(begin, hits[i] - begin));
  if (found == kFirst) {
    for (size_t hit; (hit = gbk::Find(text, separator, begin)) != gbk::npos;
         begin = hit + separator.size())
      fields.emplace_back(text.substr(begin, hit - begin));
  }
  fields.emplace_back(text.substr(std::min(begin, text.size())));
  return fields;
}

}  // namespace convert
