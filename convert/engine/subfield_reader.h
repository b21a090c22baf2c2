// The subfields of one mark in a CNMARC field, read one after the other as
// views into the field: what CRecordText::GetSubfields answers, without a
// copy of each value or a list of them all.
#pragma once

#include <string_view>

#include "convert/engine/gbk_search.h"
#include "convert/engine/marc_text.h"
#include "platform/text/gbk_chars.h"

namespace convert {

class SubfieldReader {
 public:
  // kAnyMark: each value ends at the next "@"; kSameMark: at the next
  // occurrence of mark. The search begins behind the two indicators.
  SubfieldReader(std::string_view field, std::string_view mark, SubfieldStop stop)
      : field_(field), mark_(mark), anyMark_(stop == SubfieldStop::kAnyMark) {
    // A mark of "@" and a one-byte code that is no "@": the field is walked
    // character by character once, and each "@" that begins a character
    // both ends a value and may open the next. The values between the marks
    // are short, so the walk costs less than a search call for each.
    byAt_ = mark.size() == 2 && mark[0] == '@' && mark[1] != '@' &&
            static_cast<unsigned char>(mark[1]) < 0x80;
    if (mark.empty()) {
      at_ = gbk::npos;
    } else {
      const size_t from = gbk::AlignToBoundary(field, 2);
      at_ = byAt_ ? NextAt(from) : gbk::Find(field, mark, from);
    }
  }

  // The next value into value; false behind the last.
  bool Next(std::string_view& value) {
    if (byAt_) {
      // at_ is an "@" that begins a character, or npos.
      while (at_ != gbk::npos && (at_ + 1 >= field_.size() || field_[at_ + 1] != mark_[1]))
        at_ = NextAt(at_ + 1);
      if (at_ == gbk::npos) return false;
      const size_t begin = at_ + 2;
      // The code is one character, so the value begins at a character.
      size_t end = NextAt(begin);
      if (!anyMark_) {
        while (end != gbk::npos && (end + 1 >= field_.size() || field_[end + 1] != mark_[1]))
          end = NextAt(end + 1);
      }
      value = field_.substr(begin, end == gbk::npos ? gbk::npos : end - begin);
      at_ = end;
      return true;
    }
    if (at_ == gbk::npos) return false;
    const size_t begin = at_ + mark_.size();
    const size_t end = gbk::Find(field_, anyMark_ ? std::string_view("@") : mark_, begin);
    value = field_.substr(begin, end == gbk::npos ? gbk::npos : end - begin);
    // A value that runs to the next mark ends where the next one opens.
    at_ = anyMark_ ? gbk::Find(field_, mark_, begin) : end;
    return true;
  }

 private:
  // The first "@" that begins a character at or behind i, where one begins.
  size_t NextAt(size_t i) const {
    while (i < field_.size()) {
      if (field_[i] == '@') return i;
      i += text::CharLength(field_, i);
    }
    return gbk::npos;
  }

  std::string_view field_;
  std::string_view mark_;
  bool anyMark_;
  bool byAt_ = false;
  size_t at_;
};

}  // namespace convert
