// The operations on the punctuation groups of the conversion state: parts
// of a text before or behind a mark, replacing and cutting at marks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_marks.h"

namespace convert {

// Which part of a text a mark cuts it into.
enum class MarkSide { kAfter, kBefore };

// Which marks of the conversion's punctuation groups a text holds, found in
// one pass over it: bit c of cores[g] is set where the bytes of group g's
// variant c, a core (PunctuationGroup::cores), occur. A group's variants can
// only stand where one of its cores does, so these bits answer every
// MayHoldPunctuation of the text. Worked out for groups with their cores
// (the standard ones); otherwise scanned is false and each question
// searches the text.
// multiple[g] has the bits of the cores that occur more than once; firstAt
// holds where each core first occurs, by the cores' order in the table.
struct PunctuationMarks {
  static constexpr size_t kMaxGroups = 8;
  static constexpr size_t kMaxCores = 32;
  bool scanned = false;
  std::array<uint32_t, kMaxGroups> cores{};
  std::array<uint32_t, kMaxGroups> multiple{};
  std::array<uint32_t, kMaxCores> firstAt;  // read only for the cores found
};

class PunctuationText {
 public:
  explicit PunctuationText(ConversionState& state) : state_(state) {}

  // The part of text before or behind the first mark of the group keyed
  // key; kEnd when no mark of it stands there.
  std::string GetPunctuationPart(std::string_view text, std::string_view key,
                                 MarkSide side) const;
  // Whether a mark of the group keyed key may stand in text: false only when
  // the bytes of none of its variants occur, so that ReplacePunctuation
  // answers text as it is and no search of the group finds anything.
  bool MayHoldPunctuation(std::string_view text, std::string_view key) const;
  // The marks of text, for the questions below about the same text.
  PunctuationMarks FindPunctuationMarks(std::string_view text) const;
  // FindPunctuationMarks(text.substr(0, length)), marks being those of
  // text: a core lies in the start where its first occurrence ends there
  // (one further on cannot lie in it); one that occurs more than once in
  // text counts as more than once in the start too, which only has the
  // replacements search for it.
  PunctuationMarks MarksOfStart(const PunctuationMarks& marks, size_t length) const;
  // MayHoldPunctuation(text, key), marks being FindPunctuationMarks(text).
  // Inline: the keys are mostly one byte, written where it is called, so the
  // answer is one look at the marks.
  bool MayHoldPunctuation(const PunctuationMarks& marks, std::string_view text,
                          std::string_view key) const {
    // Scanned marks are those of the standard groups.
    if (marks.scanned && key.size() == 1) {
      const size_t g = punctuation_data::kGroupOfKeyByte[static_cast<uint8_t>(key[0])];
      return g != 0 && marks.cores[g - 1] != 0;
    }
    return MayHoldPunctuationOf(marks, text, key);
  }
  std::string ReplacePunctuation(std::string_view text, std::string_view key,
                                 std::string_view replacement) const;
  // ReplacePunctuation(text, key, replacement) appended to out, marks being
  // FindPunctuationMarks(text); false, with nothing appended, where no mark
  // of the group stands in text (the replacement would be text itself).
  bool AppendReplacedPunctuation(std::string& out, std::string_view text,
                                 const PunctuationMarks& marks, std::string_view key,
                                 std::string_view replacement) const;
  // ReplacePunctuation(text, key, replacement) as a view: text itself where
  // no mark of the group stands in it, else the replaced text, made in
  // buffer.
  std::string_view ReplacedPunctuationView(std::string_view text, std::string_view key,
                                           std::string_view replacement,
                                           std::string& buffer) const;
  std::string SplitAtPunctuation(std::string_view field, std::string_view value,
                                 std::string_view markBefore, std::string_view markAfter,
                                 std::string_view markWhole, std::string_view key,
                                 size_t start) const;
  std::string CutAtPunctuation(std::string_view text, std::string_view key) const;
  std::string ReplaceListItems(std::string_view text, std::string_view list,
                               std::string_view replacement) const;

 private:
  const PunctuationGroup* FindGroup(std::string_view key) const;
  bool MayHoldPunctuationOf(const PunctuationMarks& marks, std::string_view text,
                            std::string_view key) const;
  ConversionState& state_;
};

}  // namespace convert
