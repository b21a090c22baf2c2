// An index of the items of one NII record text by the three bytes behind each
// RS, so that a search for an item or group key ("\x1E" "TRR=", "\x1E"
// "<PUB>") looks only at the items that begin with the key's first three bytes
// (and the few that share their run) instead of comparing at every RS of
// the record. It answers exactly what a plain
// search answers. A conversion indexes its work record once (IndexScope);
// the lookups of CRecordText and the ranges use the index for that text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_text.h"

namespace convert {

class RecordIndex {
 public:
  explicit RecordIndex(std::string_view text);
  // positions_ may point into the object itself.
  RecordIndex(const RecordIndex&) = delete;
  RecordIndex& operator=(const RecordIndex&) = delete;

  // True when text is the very text indexed (same bytes in the same place).
  bool Covers(std::string_view text) const {
    return text.data() == text_.data() && text.size() == text_.size();
  }
  // True when text lies inside the indexed text (a view into it).
  bool Spans(std::string_view text) const {
    std::less<const char*> before;
    return !before(text.data(), text_.data()) &&
           !before(text_.data() + text_.size(), text.data() + text.size());
  }
  // text.find(key, from) for the indexed text. Inline: the builders' item
  // lookups come here one by one.
  size_t Find(std::string_view key, size_t from) const {
    if (key.size() < 4 || key[0] != kRS) return text_.find(key, from);
    return FindTagBefore(std::string_view(key.data() + 1, key.size() - 1), from, text_.size());
  }
  // text.find(key, from) for the part of the indexed text that text is: the
  // answer counts from text's first byte.
  size_t FindIn(std::string_view text, std::string_view key, size_t from) const;
  // FindIn for the key RS + tag, without making the key. Inline: every item
  // a builder reads from a group comes here.
  size_t FindItemIn(std::string_view text, std::string_view tag, size_t from) const {
    if (tag.size() < 3) return FindShortItemIn(text, tag, from);
    const size_t offset = static_cast<size_t>(text.data() - text_.data());
    if (from > text.size()) return std::string_view::npos;
    const size_t hit = FindTagBefore(tag, offset + from, offset + text.size());
    return hit == std::string_view::npos ? hit : hit - offset;
  }

 private:
  // The first hit at or behind from that ends at or before limit.
  size_t FindBefore(std::string_view key, size_t from, size_t limit) const;
  // FindItemIn for a tag of fewer than three bytes, which no run serves.
  size_t FindShortItemIn(std::string_view text, std::string_view tag, size_t from) const;
  // The same for RS + tag, where tag is three bytes or more.
  size_t FindTagBefore(std::string_view tag, size_t from, size_t limit) const;
  std::string_view text_;
  // RS positions by run, each run in text order: in localPositions_ for a
  // record of usual size, else in morePositions_.
  const uint32_t* positions_;
  static constexpr size_t kLocalPositions = 512;
  std::array<uint32_t, kLocalPositions> localPositions_;
  std::vector<uint32_t> morePositions_;
  std::array<uint32_t, 256> runLength_{};  // the length of each run
  std::array<uint32_t, 256> runStart_;     // where each run begins (where its length is not 0)
};

// The index of a text when there is one for it, else nullptr.
inline const RecordIndex* IndexFor(const ConversionState& state, std::string_view text) {
  return state.workIndex && state.workIndex->Covers(text) ? state.workIndex : nullptr;
}

// The index of the work record when text lies inside it, else nullptr.
inline const RecordIndex* IndexWithin(const ConversionState& state, std::string_view text) {
  return state.workIndex && state.workIndex->Spans(text) ? state.workIndex : nullptr;
}

// A search for key in text, through the index when there is one.
inline size_t FindKey(std::string_view text, std::string_view key, size_t from,
                      const RecordIndex* index) {
  return index ? index->Find(key, from) : text.find(key, from);
}

// Indexes the work record for the life of the object; the work record must
// not change meanwhile.
class IndexScope {
 public:
  explicit IndexScope(ConversionState& state) : state_(state), index_(state.workRecord) {
    state_.workIndex = &index_;
  }
  ~IndexScope() { state_.workIndex = nullptr; }
  IndexScope(const IndexScope&) = delete;
  IndexScope& operator=(const IndexScope&) = delete;

 private:
  ConversionState& state_;
  RecordIndex index_;
};

}  // namespace convert
