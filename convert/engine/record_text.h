// CRecordText: the toolkit every field builder uses. It reads NII record
// texts (items, groups, stretches), builds and reads CNMARC record texts
// (fields and "@" subfields), handles punctuation groups and the character
// tables, and merges linked author data. It keeps no data of its own: the
// operations work on their arguments and on the conversion state.
//
// Absence: a lookup in an NII text answers kEnd ("_END_"); a lookup in a
// CNMARC text answers the empty text. All texts are GBK; every search for a
// mark matches only where a character begins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "convert/engine/conversion_state.h"
#include "convert/engine/pending_fields.h"

namespace convert {

inline constexpr std::string_view kEnd = "_END_";
inline constexpr char kRS = 0x1E;
inline constexpr char kFS = 0x1C;
inline constexpr char kESC = 0x1B;

class CRecordText {
 public:
  explicit CRecordText(ConversionState& state) : state_(state) {}
  virtual ~CRecordText() = default;

  // --- NII record text ---
  // The value of the n-th item "tag" (with its "="), found behind separator.
  std::string GetItem(std::string_view text, char separator, std::string_view tag, int n) const;
  // The content of the n-th group from open item to close item.
  std::string GetGroup(std::string_view text, char separator, std::string_view open,
                       std::string_view close, int n) const;
  // The n-th stretch between an open mark and the next close mark.
  std::string GetBetween(std::string_view text, std::string_view open, std::string_view close,
                         int n) const;
  // The n-th field of text cut at a separator string; empty beyond the last.
  std::string GetStringField(std::string_view text, std::string_view separator, int n) const;
  // Every field of text cut at separator, in one walk: GetStringField for n =
  // 0, 1, ... up to the last (every field beyond it is empty).
  std::vector<std::string> GetStringFields(std::string_view text, std::string_view separator) const;
  // Copies TYPE=, PLACE= and DATE= of each linked author record behind the
  // matching AID= item of the work record.
  void MergeAuthorData();

  // --- CNMARC record text ---
  std::string GetField(std::string_view record, std::string_view tag, int n) const;
  std::string GetSubfield(std::string_view field, std::string_view mark, int toNextMark,
                          int n) const;
  // In one walk: GetField for every field of the tag, GetSubfield for every
  // occurrence of the mark (beyond the last, both answer the empty text).
  std::vector<std::string> GetFields(std::string_view record, std::string_view tag) const;
  std::vector<std::string> GetSubfields(std::string_view field, std::string_view mark,
                                        int toNextMark) const;
  std::string DeleteSubfield(std::string_view field, std::string_view mark, int n) const;
  void InsertField(std::string_view tag, std::string_view field, int before);
  // InsertField for each field in turn; fields of one tag that go in one
  // behind the other are put in with one move of the record's tail.
  void InsertFields(std::string_view tag, const std::vector<std::string>& fields, int before);
  // InsertField(tag, field, 0) for each pending field in the order added,
  // with one pass over the record whatever their tags.
  void InsertFields(const PendingFields& fields);
  std::string InsertSubfield(std::string_view field, std::string_view mark,
                             std::string_view value, size_t start) const;
  std::string MoveUppercaseSubfields(std::string_view field) const;

  // --- Punctuation groups ---
  std::string GetPunctuationPart(std::string_view text, std::string_view key, int before) const;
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

  // --- Character tables ---
  std::string LookupCountryCode(std::string_view code) const;
  std::string ReplaceUnicodeEscapes(std::string_view text) const;
  bool HasCjkCharacter(std::string_view text) const;
  bool IsDateOnly(std::string_view text) const;
  std::string CleanName(std::string_view text) const;
  // The tail of CleanName: single blanks, trimmed, none in front of a
  // two-byte character.
  std::string NormalizeBlanks(std::string_view text) const;
  std::string SimplifyCharacters(std::string_view name) const;

 private:
  const PunctuationGroup* FindGroup(std::string_view key) const;
  ConversionState& state_;
};

}  // namespace convert
