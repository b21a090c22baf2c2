// Building and reading CNMARC record texts: the fields of the output record
// and the "@" subfields of a field text. A lookup that finds nothing answers
// the empty text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "convert/engine/conversion_state.h"
#include "convert/engine/pending_fields.h"
#include "convert/engine/record_marks.h"

namespace convert {

// Where a subfield's value ends: at the next "@" of any subfield, or only at
// the next occurrence of its own mark.
enum class SubfieldStop { kSameMark, kAnyMark };

// Where a field goes among the fields of its tag: behind them (the fields of
// one tag then stand in the order they were made) or in front of them.
enum class FieldPlace { kLastOfTag, kFirstOfTag };

// field with the subfield mark + value put in at its place from start on;
// it reads no conversion state.
std::string InsertSubfield(std::string_view field, std::string_view mark, std::string_view value,
                           size_t start);
// Where InsertSubfield(field, mark, value, start) puts the subfield.
size_t SubfieldPlace(std::string_view field, std::string_view mark, size_t start);
// field = InsertSubfield(field, mark, value, start), in place: field must
// not hold value's bytes.
void InsertSubfieldIn(std::string& field, std::string_view mark, std::string_view value,
                      size_t start);

class MarcText {
 public:
  explicit MarcText(ConversionState& state) : state_(state) {}

  std::string GetField(std::string_view record, std::string_view tag, int n) const;
  std::string GetSubfield(std::string_view field, std::string_view mark, SubfieldStop stop,
                          int n) const;
  // In one walk: GetField for every field of the tag, GetSubfield for every
  // occurrence of the mark (beyond the last, both answer the empty text).
  std::vector<std::string> GetFields(std::string_view record, std::string_view tag) const;
  std::vector<std::string> GetSubfields(std::string_view field, std::string_view mark,
                                        SubfieldStop stop) const;
  std::string DeleteSubfield(std::string_view field, std::string_view mark, int n) const;
  void InsertField(std::string_view tag, std::string_view field, FieldPlace place);
  // InsertField for each field in turn; fields of one tag that go in one
  // behind the other are put in with one move of the record's tail.
  void InsertFields(std::string_view tag, const std::vector<std::string>& fields,
                    FieldPlace place);
  // InsertField(tag, field, FieldPlace::kLastOfTag) for each pending field
  // in the order added, with one pass over the record whatever their tags
  // (pending_fields.cpp).
  void InsertFields(const PendingFields& fields);
  std::string InsertSubfield(std::string_view field, std::string_view mark,
                             std::string_view value, size_t start) const {
    return convert::InsertSubfield(field, mark, value, start);
  }
  std::string MoveUppercaseSubfields(std::string_view field) const;

 private:
  ConversionState& state_;
};

}  // namespace convert
