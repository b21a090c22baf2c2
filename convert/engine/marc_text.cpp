// Building and reading CNMARC record texts: fields opened by RS and a
// 3-byte tag behind the 24-byte leader, subfields "@" + code + value.
#include "convert/engine/marc_text.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "convert/engine/gbk_search.h"
#include "convert/engine/search_key.h"

namespace convert {
namespace {

constexpr size_t kLeaderLength = 24;
constexpr size_t kIndicators = 2;
constexpr int kUnranked = -1;

// The place of a subfield code in subfield order: letters by their lower-
// case form, then "?", then the digits. Any other byte has no place.
int SortValue(unsigned char code) {
  if (code >= 'a' && code <= 'z') return code;
  if (code >= 'A' && code <= 'Z') return code - 'A' + 'a';
  if (code == '?') return 123;
  if (code >= '0' && code <= '9') return 124 + (code - '0');
  return kUnranked;
}

// The hit of the n-th occurrence of mark at or behind byte 2 (behind the
// indicators); every occurrence counts, however close to the one before.
size_t NthMark(std::string_view field, std::string_view mark, int n) {
  if (n < 0 || mark.empty()) return gbk::npos;
  size_t pos = gbk::AlignToBoundary(field, kIndicators);
  for (int count = 0;; ++count) {
    size_t hit = gbk::Find(field, mark, pos);
    if (hit == gbk::npos || count == n) return hit;
    pos = hit + mark.size();
  }
}

// The end of the subfield whose mark stands at p: the next "@" (or the end).
size_t SubfieldEnd(std::string_view field, size_t p, size_t markLength) {
  size_t end = gbk::Find(field, "@", p + markLength);
  return end == gbk::npos ? field.size() : end;
}

}  // namespace

std::string MarcText::GetField(std::string_view record, std::string_view tag, int n) const {
  if (n < 0) return {};
  const SearchKey search(kRS, tag);
  const std::string_view key = search.view();
  size_t pos = kLeaderLength;
  for (int count = 0;; ++count) {
    size_t hit = gbk::Find(record, key, pos);
    if (hit == gbk::npos) return {};
    if (count == n) {
      size_t begin = hit + key.size();
      size_t end = gbk::Find(record, std::string_view("\x1E", 1), begin);
      return std::string(record.substr(begin, end == gbk::npos ? gbk::npos : end - begin));
    }
    pos = hit + key.size();
  }
}

std::vector<std::string> MarcText::GetFields(std::string_view record,
                                            std::string_view tag) const {
  const SearchKey search(kRS, tag);
  const std::string_view key = search.view();
  std::vector<std::string> fields;
  for (size_t hit = gbk::Find(record, key, kLeaderLength); hit != gbk::npos;
       hit = gbk::Find(record, key, hit + key.size())) {
    size_t begin = hit + key.size();
    size_t end = gbk::Find(record, std::string_view("\x1E", 1), begin);
    fields.emplace_back(record.substr(begin, end == gbk::npos ? gbk::npos : end - begin));
  }
  return fields;
}

std::vector<std::string> MarcText::GetSubfields(std::string_view field, std::string_view mark,
                                                SubfieldStop stop) const {
  std::vector<std::string> values;
  if (mark.empty()) return values;
  const std::string_view ends = stop == SubfieldStop::kAnyMark ? std::string_view("@") : mark;
  for (size_t p = gbk::Find(field, mark, gbk::AlignToBoundary(field, kIndicators));
       p != gbk::npos; p = gbk::Find(field, mark, p + mark.size())) {
    size_t begin = p + mark.size();
    size_t end = gbk::Find(field, ends, begin);
    values.emplace_back(field.substr(begin, end == gbk::npos ? gbk::npos : end - begin));
  }
  return values;
}

std::string MarcText::GetSubfield(std::string_view field, std::string_view mark,
                                  SubfieldStop stop, int n) const {
  size_t p = NthMark(field, mark, n);
  if (p == gbk::npos) return {};
  size_t begin = p + mark.size();
  size_t end =
      gbk::Find(field, stop == SubfieldStop::kAnyMark ? std::string_view("@") : mark, begin);
  return std::string(field.substr(begin, end == gbk::npos ? gbk::npos : end - begin));
}

std::string MarcText::DeleteSubfield(std::string_view field, std::string_view mark,
                                     int n) const {
  size_t p = NthMark(field, mark, n);
  std::string out(field);
  if (p == gbk::npos) return out;
  out.erase(p, SubfieldEnd(field, p, mark.size()) - p);
  return out;
}

namespace {

// Whether a field with this tag stays in front of a new field (a lower tag,
// or the same tag unless the new one goes before its tag's fields).
bool StaysInFront(std::string_view record, size_t rs, std::string_view tag, FieldPlace place) {
  // The tags are three bytes: compared in place, as unsigned bytes, the
  // shorter one in front when one holds the other.
  const unsigned char* const mine = reinterpret_cast<const unsigned char*>(record.data()) + rs + 1;
  const size_t mineSize = std::min<size_t>(3, record.size() - rs - 1);
  const size_t theirSize = std::min<size_t>(3, tag.size());
  const size_t common = std::min(mineSize, theirSize);
  for (size_t i = 0; i < common; ++i) {
    const unsigned char theirs = static_cast<unsigned char>(tag[i]);
    if (mine[i] != theirs) return mine[i] < theirs;
  }
  if (mineSize != theirSize) return mineSize < theirSize;
  return place != FieldPlace::kFirstOfTag;
}

// True when at is the place for the new field in the tag-ordered record:
// a field's RS (or the end), behind a field that stays in front (or the
// leader) and in front of one that does not.
bool IsPlaceFor(std::string_view record, size_t at, std::string_view tag, FieldPlace place) {
  if (at < kLeaderLength || at > record.size()) return false;
  if (at < record.size() &&
      (record[at] != kRS || at + 3 >= record.size() || StaysInFront(record, at, tag, place)))
    return false;
  if (at == kLeaderLength) return true;
  const void* rs = memrchr(record.data(), kRS, at);
  if (!rs) return false;
  const size_t previous = static_cast<size_t>(static_cast<const char*>(rs) - record.data());
  if (previous < kLeaderLength) return false;
  return previous + 3 < record.size() && StaysInFront(record, previous, tag, place);
}

// True when view lies inside text's bytes.
bool Overlaps(const std::string& text, std::string_view view) {
  std::less<const char*> before;
  return !view.empty() && !before(view.data(), text.data()) &&
         before(view.data(), text.data() + text.size());
}

constexpr size_t kRecordReserve = 2048;

}  // namespace

void MarcText::InsertField(std::string_view tag, std::string_view field, FieldPlace place) {
  std::string& record = state_.outputRecord;
  const size_t length = 1 + tag.size() + field.size();
  // The fields stand in tag order: the new one goes in front of the first
  // field behind the last one that stays in front. The builders add the
  // fields of one tag one after the other, so the place behind the last one
  // added is tried first; otherwise the place is found from the end, where
  // the builders mostly add. RS never is a trail byte, so the walk may go
  // from RS to RS by a byte search.
  size_t at = state_.fieldInsertHint;
  if (!IsPlaceFor(record, at, tag, place)) {
    at = record.size();
    for (size_t end = record.size(); end > kLeaderLength;) {
      const void* rs = memrchr(record.data() + kLeaderLength, kRS, end - kLeaderLength);
      if (!rs) break;
      const size_t i = static_cast<size_t>(static_cast<const char*>(rs) - record.data());
      end = i;
      if (i + 3 >= record.size()) continue;
      if (StaysInFront(record, i, tag, place)) break;
      at = i;
    }
  }
  if (Overlaps(record, tag) || Overlaps(record, field)) {
    // A piece of the record itself: copied out before the record moves.
    std::string item(1, kRS);
    item.append(tag).append(field);
    record.insert(at, item);
  } else {
    // The record grows in large steps, and the field is copied straight
    // into the gap opened for it.
    if (record.capacity() < record.size() + length)
      record.reserve(std::max({record.size() + length, 2 * record.capacity(), kRecordReserve}));
    record.insert(at, length, kRS);
    char* gap = record.data() + at + 1;
    std::copy(tag.begin(), tag.end(), gap);
    std::copy(field.begin(), field.end(), gap + tag.size());
  }
  state_.fieldInsertHint = at + length;
}

void MarcText::InsertFields(std::string_view tag, const std::vector<std::string>& fields,
                            FieldPlace place) {
  if (fields.empty()) return;
  InsertField(tag, fields.front(), place);
  // Whether the place behind a field just put in holds depends on that
  // field's tag and on the field behind the place, which stay the same for
  // each next field: when it holds behind the first, the rest go in there
  // as one block, with one move of the tail. A field holding an RS would
  // change what stands in front of the place, so then each goes in on its own.
  std::string& record = state_.outputRecord;
  const size_t at = state_.fieldInsertHint;
  bool block = IsPlaceFor(record, at, tag, place);
  size_t length = 0;
  for (size_t i = 1; block && i < fields.size(); ++i) {
    block = fields[i].find(kRS) == std::string::npos;
    length += 1 + tag.size() + fields[i].size();
  }
  if (!block) {
    for (size_t i = 1; i < fields.size(); ++i) InsertField(tag, fields[i], place);
    return;
  }
  // The gap is opened in the record and the fields are copied straight into
  // it: no block of its own, and no size check for each piece.
  // The tag is copied first, in case it is a piece of the record itself.
  const std::string ownTag(tag);
  record.insert(at, length, kRS);
  char* out = record.data() + at;
  for (size_t i = 1; i < fields.size(); ++i) {
    ++out;  // the RS the gap was filled with
    std::memcpy(out, ownTag.data(), ownTag.size());
    out += ownTag.size();
    std::memcpy(out, fields[i].data(), fields[i].size());
    out += fields[i].size();
  }
  state_.fieldInsertHint = at + length;
}

size_t SubfieldPlace(std::string_view field, std::string_view mark, size_t start) {
  size_t at = field.size();
  const int rank = mark.size() >= 2 ? SortValue(static_cast<unsigned char>(mark[1])) : kUnranked;
  if (rank != kUnranked && mark.size() == 2) {
    // Every "@" that begins a character, from start on; compare every
    // subfield, the last one included. A subfield without a code of its own
    // is passed over. Whether an "@" begins a character is asked only of
    // one whose code sorts behind the new one; the byte behind any "@"
    // begins a character, whichever it is.
    const char* const data = field.data();
    size_t known = gbk::AlignToBoundary(field, start);
    for (size_t i = known; i < field.size(); known = ++i) {
      const void* mark = std::memchr(data + i, '@', field.size() - i);
      if (!mark) break;
      i = static_cast<size_t>(static_cast<const char*>(mark) - data);
      if (i + 1 >= field.size()) continue;
      int existing = SortValue(static_cast<unsigned char>(field[i + 1]));
      if (existing != kUnranked && existing > rank && gbk::StartsCharacter(field, known, i)) {
        at = i;
        break;
      }
    }
  }
  return at;
}

std::string InsertSubfield(std::string_view field, std::string_view mark, std::string_view value,
                           size_t start) {
  const std::string_view trimmed = gbk::TrimmedView(value);
  const size_t at = SubfieldPlace(field, mark, start);
  // Built once at its final size.
  std::string out;
  out.reserve(field.size() + mark.size() + trimmed.size());
  out.append(field.data(), at).append(mark).append(trimmed);
  out.append(field.data() + at, field.size() - at);
  return out;
}

void InsertSubfieldIn(std::string& field, std::string_view mark, std::string_view value,
                      size_t start) {
  const std::string_view trimmed = gbk::TrimmedView(value);
  const size_t at = SubfieldPlace(field, mark, start);
  if (at == field.size()) {
    // Mostly the subfield goes last: appended, no move.
    field.append(mark).append(trimmed);
    return;
  }
  // One move of the tail opens the room for both.
  field.insert(at, mark.size() + trimmed.size(), '@');
  mark.copy(field.data() + at, mark.size());
  trimmed.copy(field.data() + at + mark.size(), trimmed.size());
}

std::string MarcText::MoveUppercaseSubfields(std::string_view field) const {
  std::string out(field);
  // The end of a subfield: the next "@" that a byte below 0x80 follows.
  auto subfieldEnd = [&out](size_t from) {
    for (size_t j = from; j < out.size(); j += gbk::CharLen(out, j)) {
      if (out[j] == '@' && j + 1 < out.size() && static_cast<unsigned char>(out[j + 1]) < 0x80)
        return j;
    }
    return out.size();
  };
  // A reading mark found nowhere behind one subfield is nowhere behind the
  // later ones either (a move brings no mark of another letter behind them),
  // so each letter's search runs to the end at most once.
  bool noneLeft[26] = {};
  size_t i = 0;
  while (i < out.size()) {
    char code = i + 1 < out.size() ? out[i + 1] : 0;
    if (out[i] != '@' || code < 'a' || code > 'z') {
      i += gbk::CharLen(out, i);
      continue;
    }
    size_t end = subfieldEnd(i + 2);
    const char reading[] = {'@', static_cast<char>(code - 'a' + 'A')};
    size_t q = noneLeft[code - 'a'] ? gbk::npos : gbk::Find(out, std::string_view(reading, 2), end);
    if (q == gbk::npos) {
      noneLeft[code - 'a'] = true;
      i = end;
      continue;
    }
    // The reading subfield moves up behind the subfield, in place.
    size_t qEnd = SubfieldEnd(out, q, 2);
    std::rotate(out.begin() + static_cast<std::ptrdiff_t>(end),
                out.begin() + static_cast<std::ptrdiff_t>(q),
                out.begin() + static_cast<std::ptrdiff_t>(qEnd));
    i = end + (qEnd - q);
  }
  return out;
}

}  // namespace convert
