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
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_marks.h"

namespace convert {

class RecordIndex;

// RS and a tag side by side, held inside the range when short (as tags
// are): a range is made without an allocation, and keeps its key however
// short-lived the tag it was given.
class RangeKey {
 public:
  explicit RangeKey(std::string_view tag) : size_(tag.size() + 1) {
    if (size_ <= sizeof small_) {
      small_[0] = kRS;
      CopyShort(small_ + 1, tag.data(), tag.size());
    } else {
      MakeLarge(tag);
    }
  }
  std::string_view view() const {
    return {size_ <= sizeof small_ ? small_ : large_.data(), size_};
  }
  size_t size() const { return size_; }

 private:
  // Out of line: a key this long is rare, the short form is inlined.
  void MakeLarge(std::string_view tag);
  // n bytes (at most 31) by two word copies that may overlap, instead of a
  // memcpy call or a byte loop for a text of a few bytes.
  static void CopyShort(char* to, const char* from, size_t n) {
    auto copy = [&](auto word) {
      constexpr size_t w = sizeof word;
      std::memcpy(&word, from, w);
      std::memcpy(to, &word, w);
      std::memcpy(&word, from + n - w, w);
      std::memcpy(to + n - w, &word, w);
    };
    if (n >= 16) copy(Bytes16{});
    else if (n >= 8) copy(uint64_t{});
    else if (n >= 4) copy(uint32_t{});
    else if (n > 0) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  }
  struct Bytes16 { char bytes[16]; };
  char small_[32];
  size_t size_;
  std::string large_;
};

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
  RangeKey key_;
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
  RangeKey openKey_;
  RangeKey closeKey_;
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
