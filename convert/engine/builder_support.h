// Small helpers the field builders share.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "convert/engine/conversion_state.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"

namespace convert {

// A lookup in an NII text found its item or group.
inline bool Present(std::string_view value) { return value != kEnd; }

// The first item "tag" of text (GetItem with RS, n = 0), with an item whose
// value is empty taken as absent: NII sends empty items ("ORGL=", "XISSN="),
// which must not make an empty subfield, a wrong indicator or a warning.
inline std::string ReadItem(const CRecordText& rt, std::string_view text, std::string_view tag) {
  std::string value = rt.GetItem(text, kRS, tag, 0);
  return value.empty() ? std::string(kEnd) : value;
}

// GetItem(text, RS, tag, 0) as a view into text, found through the work
// record's index when text lies inside the work record: the value is not
// copied.
// kEnd when there is no such item.
std::string_view FirstItem(const ConversionState& state, std::string_view text,
                           std::string_view tag);

// The first group of Groups(text, open, close) as a view into text: what
// GetGroup(text, RS, open, close, 0) answers, but an unclosed group ends at
// the next open item of its kind. Found through the work record's index
// when text lies inside the work record. kEnd when there is none.
std::string_view FirstGroup(const ConversionState& state, std::string_view text,
                            std::string_view open, std::string_view close);

// GetField(record, tag, 0) as a view into record: the first field of the tag
// without its RS and tag, up to the next RS; empty when there is none. The
// view lasts only until the next field goes in.
std::string_view FirstField(std::string_view record, std::string_view tag);

// ReadItem as a view into text: an item whose value is empty is absent.
inline std::string_view ItemView(const ConversionState& state, std::string_view text,
                                 std::string_view tag) {
  std::string_view value = FirstItem(state, text, tag);
  return value.empty() ? kEnd : value;
}

// values[i] = ItemView(state, text, tags[i]) for every tag, read in one walk
// over the items of text: for a small group one walk costs less than a
// search for each tag. tags and values are of the same size (64 at most).
void ItemViews(std::string_view text, std::span<const std::string_view> tags,
               std::span<std::string_view> values);

// Makes room in the output record for a record about as long as the work
// record, so that the fields go in without the text growing again and again.
inline void ReserveOutputRecord(ConversionState& state) {
  state.outputRecord.reserve(state.workRecord.size() * 3 / 2 + 256);
}

// Appends one warning line and its ESC.
inline void AppendWarning(ConversionState& state, std::string_view line) {
  state.conversionWarnings.append(line);
  state.conversionWarnings.push_back(kESC);
}

// The value appended to out exactly width bytes long, for fixed positions:
// cut at the last whole GBK character that fits, then padded with blanks.
void AppendFitted(std::string& out, std::string_view value, size_t width);

// A text under punctuation and list-item replacements: a view into the text
// it began as until a replacement changes it. A step whose mark cannot stand
// in the text is not taken (the toolkit call would answer the text as it is).
class PunctuatedText {
 public:
  PunctuatedText(const CRecordText& rt, std::string_view text) : rt_(rt), text_(text) {}
  PunctuatedText(const PunctuatedText&) = delete;
  PunctuatedText& operator=(const PunctuatedText&) = delete;

  // ReplacePunctuation(text, key, replacement).
  PunctuatedText& Replace(std::string_view key, std::string_view replacement) {
    if (rt_.MayHoldPunctuation(text_, key))
      Take(rt_.ReplacePunctuation(text_, key, replacement));
    return *this;
  }
  // ReplaceListItems(text, list, replacement).
  PunctuatedText& ReplaceItems(std::string_view list, std::string_view replacement) {
    if (list.find('_') != std::string_view::npos || text_.find(list) != std::string_view::npos)
      Take(rt_.ReplaceListItems(text_, list, replacement));
    return *this;
  }
  std::string_view View() const { return text_; }

 private:
  void Take(std::string replaced) {
    owned_ = std::move(replaced);
    text_ = owned_;
  }
  const CRecordText& rt_;
  std::string_view text_;
  std::string owned_;
};

// Whether InsertSubfield(field, mark, value, 2) puts the subfield at the end
// of field: true when every "@" behind the indicators is followed by a letter
// that does not sort behind the letter of mark (letters sort by their
// lower-case form). Any other "@" is left to InsertSubfield.
bool SubfieldGoesLast(std::string_view field, std::string_view mark);

// field = rt.InsertSubfield(field, mark, value, 2), in place; appended
// directly where it goes last anyway.
inline void InsertSubfieldInto(const CRecordText& rt, std::string& field, std::string_view mark,
                               std::string_view value) {
  if (SubfieldGoesLast(field, mark))
    field.append(mark).append(gbk::TrimmedView(value));
  else
    field = rt.InsertSubfield(field, mark, value, 2);
}

// The texts one behind the other, made in one allocation.
template <typename... Texts>
std::string Joined(const Texts&... texts) {
  std::string out;
  out.reserve((std::string_view(texts).size() + ...));
  (out.append(texts), ...);
  return out;
}

// Calls visit(piece, n) for the " . " pieces of a title statement or reading
// in order, up to the first empty one: the pieces GetStringFields(text,
// " . ") answers, as views into text.
template <typename Visit>
void ForEachStatementPiece(std::string_view text, Visit visit) {
  constexpr std::string_view kSeparator = " . ";
  // A text without a "." byte is its one piece: the search for the
  // separator, a call at every blank of the text, is spared.
  if (text.find('.') == std::string_view::npos) {
    if (!text.empty()) visit(text, size_t{0});
    return;
  }
  size_t begin = 0;
  for (size_t n = 0;; ++n) {
    const size_t hit = gbk::Find(text, kSeparator, begin);
    const std::string_view piece = hit == gbk::npos
                                       ? text.substr(std::min(begin, text.size()))
                                       : text.substr(begin, hit - begin);
    if (piece.empty()) return;
    visit(piece, n);
    if (hit == gbk::npos) return;
    begin = hit + kSeparator.size();
  }
}

}  // namespace convert
