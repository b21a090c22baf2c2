#include "convert/engine/pending_fields.h"

#include <algorithm>
#include <cstring>

#include "convert/engine/marc_text.h"

namespace convert {

void PendingFields::Add(std::string_view tag, std::string_view field) {
  // Room for a few fields at once, rather than growing step by step.
  if (entries_.empty()) {
    entries_.reserve(8);
    bytes_.reserve(256);
  }
  const size_t at = bytes_.size();
  bytes_.append(tag).append(field);
  entries_.push_back({at, at + tag.size(), bytes_.size()});
}

std::string_view PendingFields::Tag(size_t i) const {
  const Entry& e = entries_[i];
  return std::string_view(bytes_).substr(e.tag, e.field - e.tag);
}

std::string_view PendingFields::Field(size_t i) const {
  const Entry& e = entries_[i];
  return std::string_view(bytes_).substr(e.field, e.end - e.field);
}

namespace {

constexpr size_t kLeaderLength = 24;
constexpr size_t kTagLength = 3;
constexpr size_t kInsertedOneByOne = 8;

int CompareTags(const char* a, const char* b) {
  return std::memcmp(a, b, kTagLength);
}

// Where each field of the record begins (its RS), when the record is what
// InsertField keeps: a leader without RS, then fields of three tag bytes or
// more each, in tag order. Otherwise false.
bool OrderedFieldStarts(const std::string& record, std::vector<size_t>& starts) {
  if (record.size() < kLeaderLength) return false;
  if (std::memchr(record.data(), kRS, kLeaderLength)) return false;
  if (record.size() > kLeaderLength && record[kLeaderLength] != kRS) return false;
  for (size_t at = kLeaderLength; at < record.size();) {
    const void* next = std::memchr(record.data() + at + 1, kRS, record.size() - at - 1);
    const size_t end = next ? static_cast<size_t>(static_cast<const char*>(next) - record.data())
                            : record.size();
    if (end - at < 1 + kTagLength) return false;
    if (!starts.empty() &&
        CompareTags(record.data() + starts.back() + 1, record.data() + at + 1) > 0)
      return false;
    starts.push_back(at);
    at = end;
  }
  return true;
}

bool InsertableTogether(const PendingFields& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields.Tag(i).size() != kTagLength) return false;
    if (fields.Tag(i).find(kRS) != std::string_view::npos) return false;
    if (fields.Field(i).find(kRS) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

void MarcText::InsertFields(const PendingFields& fields) {
  if (fields.empty()) return;
  std::string& record = state_.outputRecord;
  std::vector<size_t> starts;
  // A few fields go in one by one: cheaper than a pass over the record.
  if (fields.size() <= kInsertedOneByOne || !InsertableTogether(fields) ||
      !OrderedFieldStarts(record, starts)) {
    for (size_t i = 0; i < fields.size(); ++i)
      InsertField(fields.Tag(i), fields.Field(i), FieldPlace::kLastOfTag);
    return;
  }
  // In a record in tag order InsertField has one place for a field: behind
  // every field of its tag or a lower one. Put in one after the other, the
  // new fields therefore stand in tag order, each tag's in the order made,
  // behind the record's own fields of their tag: a stable merge.
  std::vector<size_t> order(fields.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&fields](size_t a, size_t b) {
    return CompareTags(fields.Tag(a).data(), fields.Tag(b).data()) < 0;
  });
  size_t added = 0;
  for (size_t i = 0; i < fields.size(); ++i) added += 1 + kTagLength + fields.Field(i).size();
  std::string merged;
  merged.reserve(std::max(record.size() + added, record.capacity()));
  merged.append(record, 0, kLeaderLength);
  size_t next = 0, lastEnd = 0;
  auto putNew = [&](size_t i) {
    merged.push_back(kRS);
    merged.append(fields.Tag(i)).append(fields.Field(i));
    if (i == fields.size() - 1) lastEnd = merged.size();
  };
  for (size_t k = 0; k < starts.size(); ++k) {
    const char* tag = record.data() + starts[k] + 1;
    while (next < order.size() && CompareTags(fields.Tag(order[next]).data(), tag) < 0)
      putNew(order[next++]);
    const size_t end = k + 1 < starts.size() ? starts[k + 1] : record.size();
    merged.append(record, starts[k], end - starts[k]);
  }
  while (next < order.size()) putNew(order[next++]);
  record.swap(merged);
  // InsertField's place for the next field, as after the last one put in.
  state_.fieldInsertHint = lastEnd;
}

}  // namespace convert
