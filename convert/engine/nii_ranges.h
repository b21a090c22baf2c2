// One pass over the items and groups of an NII record text. Every loop of
// the builders over the n-th item or group is a range-for over these, so a
// record is walked once however many items it holds (GetItem and GetGroup
// start at byte 0 for every n).
//
// The values are views into the text, which must outlive the range and not
// change while it is walked. The marker "_END_" plays no part: a value that
// happens to read "_END_" is data like any other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_marks.h"
#include "convert/engine/search_key.h"

namespace convert {

class RecordIndex;

// The values of the items "tag" (with its "=") behind RS, in order: the
// n-th is what GetItem(text, RS, tag, n) answers.
class ItemRange {
 public:
  ItemRange(std::string_view text, std::string_view tag, const RecordIndex* index = nullptr);

  class iterator {
   public:
    std::string_view operator*() const { return value_; }
    iterator& operator++();
    bool operator==(const iterator& other) const { return hit_ == other.hit_; }

   private:
    friend class ItemRange;
    iterator(const ItemRange* range, size_t hit);
    void Read();
    const ItemRange* range_;
    size_t hit_;
    std::string_view value_;
  };

  iterator begin() const;
  iterator end() const;

 private:
  std::string_view text_;
  SearchKey key_;
  const RecordIndex* index_;
};

// The contents of the groups from open item to close item ("<PUB>",
// "</PUB>"), in order, each beginning with the RS that ends its open item.
// A group runs to the first close item behind it, as GetGroup's does, but
// never past the next open item of its kind: unclosed groups do not overlap,
// so every item belongs to one group at most and the walk stays linear.
class GroupRange {
 public:
  GroupRange(std::string_view text, std::string_view open, std::string_view close,
             const RecordIndex* index = nullptr);

  class iterator {
   public:
    std::string_view operator*() const { return content_; }
    iterator& operator++();
    bool operator==(const iterator& other) const { return open_ == other.open_; }

   private:
    friend class GroupRange;
    iterator(const GroupRange* range, size_t open);
    void Read();
    const GroupRange* range_;
    size_t open_;
    size_t nextOpen_ = std::string_view::npos;
    // The first close item at or behind closeFrom_ (npos: none); the groups
    // come in order, so one search serves every group in front of it.
    size_t close_ = std::string_view::npos;
    size_t closeFrom_ = std::string_view::npos;
    std::string_view content_;
  };

  iterator begin() const;
  iterator end() const;

 private:
  std::string_view text_;
  SearchKey openKey_;
  SearchKey closeKey_;
  const RecordIndex* index_;
};

inline ItemRange Items(std::string_view text, std::string_view tag) { return {text, tag}; }
inline GroupRange Groups(std::string_view text, std::string_view open, std::string_view close) {
  return {text, open, close};
}
// Over the work record of a conversion, through its index while it runs.
ItemRange Items(const ConversionState& state, std::string_view tag);
GroupRange Groups(const ConversionState& state, std::string_view open, std::string_view close);

}  // namespace convert
