// The operations on the punctuation groups of the conversion state: parts
// of a text before or behind a mark, replacing and cutting at marks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_marks.h"

namespace convert {

// Which part of a text a mark cuts it into.
enum class MarkSide { kAfter, kBefore };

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
  std::string ReplacePunctuation(std::string_view text, std::string_view key,
                                 std::string_view replacement) const;
  std::string SplitAtPunctuation(std::string_view field, std::string_view value,
                                 std::string_view markBefore, std::string_view markAfter,
                                 std::string_view markWhole, std::string_view key,
                                 size_t start) const;
  std::string CutAtPunctuation(std::string_view text, std::string_view key) const;
  std::string ReplaceListItems(std::string_view text, std::string_view list,
                               std::string_view replacement) const;

 private:
  const PunctuationGroup* FindGroup(std::string_view key) const;
  ConversionState& state_;
};

}  // namespace convert
