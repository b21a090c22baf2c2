#include "convert/series/builder_support.h"

#include <cstring>

#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_index.h"

namespace convert {

namespace {

// Where RS + tag first stands in text at or behind from (npos: nowhere): the
// RS bytes are found with memchr and the tag compared in place. RS is never
// a trail byte, so every hit begins a character.
size_t FindTagBehindRs(std::string_view text, std::string_view tag, size_t from) {
  const char* const data = text.data();
  const size_t size = text.size();
  for (size_t at = from; at < size;) {
    const void* rs = std::memchr(data + at, kRS, size - at);
    if (!rs) break;
    at = static_cast<size_t>(static_cast<const char*>(rs) - data);
    if (size - at - 1 >= tag.size()) {
      size_t i = 0;
      while (i < tag.size() && data[at + 1 + i] == tag[i]) ++i;
      if (i == tag.size()) return at;
    }
    ++at;
  }
  return std::string_view::npos;
}

}  // namespace

std::string_view FirstItem(const ConversionState& state, std::string_view text,
                           std::string_view tag) {
  const RecordIndex* index = IndexFor(state, text);
  size_t hit;
  if (index) {
    // The index takes the whole key, RS + tag, made on the stack when it fits.
    char buffer[32];
    std::string longKey;
    std::string_view key;
    if (tag.size() < sizeof buffer) {
      buffer[0] = kRS;
      tag.copy(buffer + 1, tag.size());
      key = std::string_view(buffer, tag.size() + 1);
    } else {
      key = longKey.assign(1, kRS).append(tag);
    }
    hit = index->Find(key, 0);
  } else {
    hit = FindTagBehindRs(text, tag, 0);
  }
  if (hit == std::string_view::npos) return kEnd;
  const size_t begin = hit + 1 + tag.size();
  if (begin >= text.size()) return {};
  const size_t end = text.find(kRS, begin);
  return text.substr(begin, end == std::string_view::npos ? end : end - begin);
}

std::string_view FirstGroup(const ConversionState& state, std::string_view text,
                            std::string_view open, std::string_view close) {
  const RecordIndex* index = IndexFor(state, text);
  // The index takes whole keys, RS + item, made on the stack when they fit.
  char buffer[32];
  std::string longKey;
  auto find = [&](std::string_view item, size_t from) {
    if (!index) return FindTagBehindRs(text, item, from);
    if (item.size() >= sizeof buffer) return index->Find(longKey.assign(1, kRS).append(item), from);
    buffer[0] = kRS;
    item.copy(buffer + 1, item.size());
    return index->Find(std::string_view(buffer, item.size() + 1), from);
  };
  const size_t hit = find(open, 0);
  if (hit == std::string_view::npos) return kEnd;
  // The content starts with the RS that ends the open item and runs up to
  // the first close item behind it (or to the end without one).
  const size_t begin = hit + 1 + open.size();
  const size_t end = find(close, begin);
  if (begin >= text.size() || end <= begin) return {};
  return text.substr(begin, end == std::string_view::npos ? end : end - begin);
}

std::string_view FirstField(std::string_view record, std::string_view tag) {
  constexpr size_t kLeaderLength = 24;
  const size_t hit = FindTagBehindRs(record, tag, kLeaderLength);
  if (hit == std::string_view::npos) return {};
  const size_t begin = hit + 1 + tag.size();
  const size_t end = record.find(kRS, begin);
  return record.substr(begin, end == std::string_view::npos ? end : end - begin);
}

bool MayHoldPunctuation(const ConversionState& state, std::string_view text,
                        std::string_view key) {
  for (const PunctuationGroup& group : state.punctuationGroups) {
    // The keys are one or two bytes: their first byte tells most apart.
    if (group.key.size() != key.size() || (!key.empty() && group.key[0] != key[0]) ||
        group.key != key)
      continue;
    const bool cored = group.cores.size() == group.variants.size();
    for (size_t v = 0; v < group.variants.size(); ++v) {
      if (cored && group.cores[v] != v) continue;
      const std::string_view variant = group.variants[v];
      if (variant.empty()) return true;
      const size_t at = text.find(variant.front());
      if (at == std::string_view::npos) continue;
      if (variant.size() == 1 || text.find(variant, at) != std::string_view::npos) return true;
    }
    return false;
  }
  return false;
}

namespace {

// The lower-case form of an ASCII letter; 0 for any other byte.
char LetterCode(char c) {
  if (c >= 'a' && c <= 'z') return c;
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return 0;
}

}  // namespace

bool SubfieldGoesLast(std::string_view field, std::string_view mark) {
  constexpr size_t kIndicators = 2;
  if (mark.size() != 2 || mark[0] != '@') return false;
  const char code = LetterCode(mark[1]);
  if (code == 0) return false;
  for (size_t at = field.find('@', kIndicators); at != std::string_view::npos;
       at = field.find('@', at + 1)) {
    const char existing = at + 1 < field.size() ? LetterCode(field[at + 1]) : 0;
    if (existing == 0 || existing > code) return false;
  }
  return true;
}

std::string FitToWidth(std::string_view value, size_t width) {
  size_t end = 0;
  while (end < value.size()) {
    size_t len = gbk::CharLen(value, end);
    if (end + len > width) break;
    end += len;
  }
  std::string out(value.substr(0, end));
  out.resize(width, ' ');
  return out;
}

}  // namespace convert
