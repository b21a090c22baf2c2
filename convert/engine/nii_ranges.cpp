/*
 * Walks the items and groups of a record text lazily: begin() finds the first key, and each ++
 * finds the next one and cuts its value at once, so * only hands out a stored view. The iterators
 * point back at their range for text, keys and index, so the range must outlive them.
 */
#include "convert/engine/nii_ranges.h"

#include <algorithm>

#include "convert/engine/record_index.h"
#include "convert/engine/record_text.h"

namespace convert {
namespace {

constexpr size_t npos = std::string_view::npos;

// The keys begin with RS, which is never a trail byte: a plain byte search
// finds them only where a character begins, and two hits never overlap.
std::string_view Stretch(std::string_view text, size_t begin, size_t end) {
  // A key that ends the text leaves begin at text.size(), and an empty item has end equal to
  // begin; both give an empty view.
  if (begin >= text.size() || end <= begin) return {};
  return text.substr(begin, end == npos ? npos : end - begin);
}

}  // namespace

ItemRange::ItemRange(std::string_view text, std::string_view tag, const RecordIndex* index)
    : text_(text), key_(kRS, tag), index_(index) {}

ItemRange::iterator ItemRange::begin() const {
  return iterator(this, FindKey(text_, key_.view(), 0, index_));
}
ItemRange::iterator ItemRange::end() const { return iterator(this, npos); }

ItemRange::iterator::iterator(const ItemRange* range, size_t hit) : range_(range), hit_(hit) {
  Read();
}

void ItemRange::iterator::Read() {
  if (hit_ == npos) return;
  const std::string_view text = range_->text_;
  const size_t begin = hit_ + range_->key_.size();
  value_ = Stretch(text, begin, begin >= text.size() ? npos : text.find(kRS, begin));
}

ItemRange::iterator& ItemRange::iterator::operator++() {
  // At the end hit_ is npos and npos + 1 wraps to 0, so an end iterator must not be advanced.
  hit_ = FindKey(range_->text_, range_->key_.view(), hit_ + 1, range_->index_);
  Read();
  return *this;
}

GroupRange::GroupRange(std::string_view text, std::string_view open, std::string_view close,
                       const RecordIndex* index)
    : text_(text), openKey_(kRS, open), closeKey_(kRS, close), index_(index) {}

GroupRange::iterator GroupRange::begin() const {
  return iterator(this, FindKey(text_, openKey_.view(), 0, index_));
}
GroupRange::iterator GroupRange::end() const { return iterator(this, npos); }

GroupRange::iterator::iterator(const GroupRange* range, size_t open) : range_(range), open_(open) {
  Read();
}

void GroupRange::iterator::Read() {
  if (open_ == npos) return;
  const std::string_view text = range_->text_;
  const size_t begin = open_ + range_->openKey_.size();
  nextOpen_ = FindKey(text, range_->openKey_.view(), open_ + 1, range_->index_);
  // A close_ of npos from an earlier search stays valid, since begin only grows. With "<PUB>" at 0
  // and 20 and "</PUB>" at 50, the first group is [6, 20); the second begins at 26, keeps the 50
  // already found and is [26, 50).
  if (closeFrom_ == npos || (close_ != npos && close_ < begin)) {
    close_ = FindKey(text, range_->closeKey_.view(), begin, range_->index_);
    closeFrom_ = begin;
  }
  // npos is the largest size_t, so min picks whichever mark exists; with neither, the group runs
  // to the end of the text.
  content_ = Stretch(text, begin, std::min(close_, nextOpen_));
}

GroupRange::iterator& GroupRange::iterator::operator++() {
  open_ = nextOpen_;
  Read();
  return *this;
}

ItemRange Items(const ConversionState& state, std::string_view tag) {
  return {state.workRecord, tag, IndexFor(state, state.workRecord)};
}

GroupRange Groups(const ConversionState& state, std::string_view open, std::string_view close) {
  return {state.workRecord, open, close, IndexFor(state, state.workRecord)};
}

}  // namespace convert
