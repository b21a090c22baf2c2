// CAuthorityConverter: turns one NII author record (or a uniform-title or
// book record) into a CNMARC authority record. ConvertRecord writes the
// label, runs the field builders in their fixed order and at the end drops
// the references that repeat another one but for their script subfield.
#pragma once

#include <string>
#include <array>
#include <string_view>

#include "convert/engine/conversion_clock.h"
#include "convert/engine/conversion_state.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"

namespace convert {

inline constexpr std::string_view kAuthorityLabel = "00000nx  a22000005  45  ";

// Script codes of the "@7" subfields.
inline constexpr std::string_view kScriptCjk = "da0yda0y";     // Chinese-Japanese characters
inline constexpr std::string_view kScriptLatin = "da0yba0y";   // Latin script
inline constexpr std::string_view kScriptReading = "da0ydc0y"; // reading form in kana

class CAuthorityConverter {
 public:
  CAuthorityConverter(ConversionState& state, std::string applicationDirectory);
  virtual ~CAuthorityConverter() = default;

  void ConvertRecord();

  // "@a" + the name, cut into "@a", ",@b" parts at its commas, with its
  // dates (in parentheses or as its last part) behind ",@f".
  std::string FormatHeadingName(std::string_view name) const;
  // The same appended to out.
  void AppendHeadingName(std::string& out, std::string_view name) const;

  // Label and coded fields.
  void SetLeader();
  void SetEntityTypeCode();
  void AddSystemControlNumber();     // 035
  void AddGeneralProcessingData();   // 100
  void AddLanguageField();           // 101
  void AddCountryField();            // 102
  void AddSubjectUseField();         // 106
  void AddPersonalNameCodes();       // 120
  void AddCorporateNameCodes();      // 150

  // Headings.
  void AddPersonalNameHeading();     // 200
  void AddCorporateNameHeading();    // 210
  void AddTitleHeading();            // 230, uniform title
  void AddSeriesTitleHeading();      // 230, from a book record

  // See references and see-also references.
  void AddReadingReferences();         // 400
  void AddPersonalReferences();        // 400
  void AddHeadingReference(std::string_view name);  // 400 " 1" + FormatHeadingName(name)
  void AddCorporateReadingReference(); // 410
  void AddCorporateReferences();       // 410
  void AddSeriesReadingReference();    // 430
  void AddTitleReferences();           // 430
  void AddSeriesReferences();          // 430
  void AddPersonalSeeAlso();           // 500
  void AddCorporateSeeAlso();          // 510
  void AddTitleSeeAlso();              // 530

  // Source, notes and series number.
  void AddOriginatingSource();       // 801
  void AddSourceAndNoteFields();     // 810, 830
  void AddSeriesNumberField();       // 890

 private:
  // An item of the record (anywhere in it), or of a group's text; "_END_"
  // also for an item whose value is empty. A view into the text it is read
  // from.
  std::string_view Item(std::string_view tag) const;
  std::string_view ItemOf(std::string_view text, std::string_view tag) const;
  // The first group of that name ("HDNG" for "<HDNG>" ... "</HDNG>"), a view
  // into the work record.
  std::string_view Group(std::string_view name) const;
  // Every group of that name, in one pass.
  GroupRange GroupsOf(std::string_view name) const;
  std::string_view Type() const;
  // The database the record comes from (its leading "_DBNAME_=" item).
  std::string_view DatabaseName() const;
  // "02" for a corporate body, "12" for a meeting, else empty.
  std::string_view CorporateIndicators() const;
  // The script code of a heading, for its "@7" subfield.
  std::string_view ScriptOf(std::string_view heading) const;
  void Add(std::string_view tag, std::string_view field) { AddJoined(tag, field); }
  // Add(tag, the texts one behind the other), written straight into the
  // output record.
  template <typename... Texts>
  void AddJoined(std::string_view tag, const Texts&... texts) {
    const size_t open = OpenField(tag);
    (state_.outputRecord.append(texts), ...);
    CloseField(open, tag);
  }
  // A field is written at the end of the output record behind an RS and its
  // tag (OpenField answers where that RS stands); CloseField then puts it in
  // its place. The texts written must not be pieces of the output record.
  size_t OpenField(std::string_view tag) {
    std::string& record = state_.outputRecord;
    const size_t open = record.size();
    // RS and a three-byte tag in one piece; inline, as every field opens here.
    if (tag.size() == 3) {
      const char head[4] = {kRS, tag[0], tag[1], tag[2]};
      record.append(head, sizeof head);
    } else {
      record.push_back(kRS);
      record.append(tag);
    }
    return open;
  }
  void CloseField(size_t open, std::string_view tag) {
    if (!remembering_ || !KeepAtEnd(open, tag)) PlaceByInsert(open, tag);
  }
  void PlaceByInsert(size_t open, std::string_view tag);

  // While ConvertRecord runs, the builders add their fields in tag order, so
  // a field mostly stays where it was written; and one that repeats a kept
  // field but for its "@7" subfields is taken off at once, as the check at
  // the end would drop it. Only fields of one tag can repeat each other, so
  // a key (the field without its "@7" subfields) is made only for a field
  // whose tag a kept one has, and only when the field holds "@7" at all.
  // Past a few kept fields, or once a field went in anywhere but the end,
  // the check at the end does the work.
  struct KeptField {
    size_t at, size;       // the field (tag and text) in the output record
    size_t keyAt, keySize; // its key, in made when made is set
    bool keyKnown, made;
  };
  struct KeptFields {
    std::array<KeptField, 16> fields;  // left unset up to count
    size_t count = 0;
    size_t firstOfTag = 0;  // the first kept field of the last field's tag
    std::string made;
    char lastTag[3] = {};  // of the record's last field, when it has one
    bool anyField = false;
    bool checkAtEnd = false;
    bool placedByInsert = false;  // a tag of another length went in: always so from then on
  };
  bool KeepAtEnd(size_t open, std::string_view tag);
  void MakeKey(KeptField& field);
  const char* KeyData(const KeptField& field) const;
  KeptFields kept_;

  // What the builders read of the work record again and again (its TYPE=,
  // its first <HDNG> group ...), read once while ConvertRecord runs: then the
  // record does not change. Outside ConvertRecord every read is made afresh.
  // Views kept as pointer and size, so that the table is left unset up to
  // count rather than cleared for every converter.
  struct Read {
    const char* key;  // a tag or group name spelt out in a builder (a literal)
    size_t keySize;
    const char* value;  // into the work record
    size_t valueSize;
    std::string_view Value() const { return {value, valueSize}; }
  };
  // A few of each kind; one more is read again each time.
  struct Reads {
    std::array<Read, 8> reads;
    size_t count = 0;
  };
  std::string_view Remembered(Reads& reads, std::string_view key,
                              std::string_view (CAuthorityConverter::*read)(std::string_view)
                                  const) const;
  std::string_view LookUpItem(std::string_view tag) const;
  std::string_view LookUpGroup(std::string_view name) const;
  bool remembering_ = false;
  // The record's TYPE= and database, read first while ConvertRecord runs:
  // nearly every builder asks.
  std::string_view type_, databaseName_;
  std::string_view ReadDatabaseName() const;
  // The conversion's day ("%Y%m%d"), for 100 and 801: made once while
  // ConvertRecord runs.
  std::string_view Day();
  std::string_view day_;
  char dayBuffer_[kConversionTimeBuffer];
  mutable Reads items_;
  mutable Reads groups_;

  ConversionState& state_;
  std::string applicationDirectory_;  // kept as the host hands it over; not read
};

}  // namespace convert
