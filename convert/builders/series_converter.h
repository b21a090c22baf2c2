// CSeriesConverter: turns the work record of a serial into a CNMARC serial
// record. ConvertRecord prepares the tables, writes the leader and runs the
// field builders in their fixed order; each builder reads the work record,
// makes one field text and hands it to InsertField.
//
// The monograph converter derives from this class: it reuses the builders by
// name and overrides only the leader, the builder order, ParseTitleStatement,
// NormalizeNameForm and the builders whose rules differ (the virtual ones).
//
// Builder conventions (every builder keeps them):
// - it makes its own CRecordText over the conversion state;
// - a single item is GetItem(text, RS, tag + "=", 0) ("_END_" means absent),
//   every item or group of a kind a range-for over Items(state_, tag) or
//   Groups(state_, "<name>", "</name>") (nii_ranges.h); a value is used as
//   read;
// - InsertSubfield is called with start 2 (behind the indicators), except
//   inside ParseTitleStatement, whose texts have no indicators;
// - fields go in with InsertField(tag, text, FieldPlace::kLastOfTag), so
//   fields of one tag stand in the order they were made;
// - a builder that reads a field made earlier uses GetField(OutputRecord, ...).
// builder_support.h has forms of these reads that answer the same as views
// into the texts (FirstItem, ItemView, FirstGroup, FirstField) and
// shortcuts that take a toolkit step only where it changes something.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/engine/conversion_state.h"

namespace convert {

// A name found in a statement of responsibility: the name, the role word
// that followed it, and the letter of the statement it came from ("f", "g"
// of 200, "F", "G" of 225, "C" of a contents work).
struct ResponsibleName {
  std::string name;
  std::string role;
  std::string sourceLetter;
};

// The items of an <AL> group that the name builders read, each what
// GetItem(group, RS, tag, 0) answers (kEnd when absent), as views into the
// work record, with the group itself.
struct AuthorGroupItems {
  std::string_view group, type, heading, reading, aid, af;
};

class CSeriesConverter {
 public:
  CSeriesConverter(ConversionState& state, std::string applicationDirectory);
  virtual ~CSeriesConverter() = default;

  void ConvertRecord();
  // OutputRecord := this converter's leader.
  virtual void SetLeader();

  using Builder = void (CSeriesConverter::*)();
  // The field builders in the order ConvertRecord runs them.
  virtual std::span<const Builder> BuilderOrder() const;

  // --- The field builders, in the serial order ---
  // Control and coded fields.
  void AdjustLeaderForSeries();                   // leader byte 8
  virtual void AddRecordIdentifier();             // 001
  void AddVersionIdentifier();                    // 005
  virtual void AddIsbnFields();                   // 010
  void AddIssnField();                            // 011
  void AddNationalBibliographyNumber();           // 020
  void AddGovernmentPublicationNumber();          // 022
  void AddSystemControlNumber();                  // 035
  virtual void AddGeneralProcessingData();        // 100
  void AddLanguageField();                        // 101
  void AddCountryField();                         // 102
  void AddFormOfItem();                           // 106
  void AddSerialCodedData();                      // 110
  // Descriptive fields.
  void AddTitleField();                           // 200
  void AddEditionField();                         // 205
  void AddNumberingField();                       // 207
  void AddPublicationField();                     // 210
  void AddPhysicalDescription();                  // 215
  void AddSeriesField();                          // 225
  // Notes and links.
  void AddGeneralNotes();                         // 300
  virtual void AddContentsNote();                 // 327
  void AddSerialLinks();                          // 430 ... 444, 520
  // Related titles.
  void AddUniformTitles();                        // 500 from <UTL>
  virtual void AddOriginalTitle();                // 500 from <VT> of kind OR
  void AddParallelTitle();                        // 510
  virtual void AddVariantTitles();                // 513 ... 530 and their 300 notes
  void AddOtherTitles();                          // 517
  void AddCataloguerTitles();                     // 540, 541
  // Subjects and classification.
  void AddSubjectFields();                        // 6xx
  void AddClassificationFields();                 // 675, 676, 680, 686
  void AddClcNumber();                            // 690
  // Names.
  void CollectResponsibilities();                 // fills the three lists
  void AddPersonalNameEntries();                  // 701, 702
  void AddCorporateNameEntries();                 // 711, 712
  // The end of the record.
  void AddOriginatingSource();                    // 801
  virtual void AddSeriesLink();                   // 410
  void AddIssuedWithLinks();                      // 423

  // --- Shared methods ---
  // A title statement and its reading as title-area subfields, without
  // indicators.
  virtual std::string ParseTitleStatement(std::string_view statement,
                                          std::string_view reading) const;
  // A plain, comparable form of an author heading.
  virtual std::string NormalizeNameForm(std::string_view heading) const;
  // The name form's last step, shared by both converters: the comma parts of
  // text joined (with no gap for a CJK heading), a last part that is only a
  // date dropped.
  std::string JoinNameParts(std::string_view text, bool cjk) const;
  // Cuts a statement into names at "," and adds the new ones to the lists.
  void AddResponsibleNames(std::string_view text, std::string_view sourceLetter);
  // The CNMARC field text (with indicators) of a personal name.
  std::string FormatPersonalHeading(std::string_view name, std::string_view groupText) const;

 protected:
  // A variant-title kind beyond the serial ones (the monograph's cover
  // title): its tag and note label; false when there is none.
  virtual bool FindExtraVariantKind(std::string_view kind, std::string_view& tag,
                                    std::string_view& label) const;

  ConversionState& state_;
  std::string applicationDirectory_;
  // Filled by the responsibility collection, read by the name builders.
  std::vector<ResponsibleName> responsibleNames_;

  // "1 " + ParseTitleStatement of the statement and reading of the work
  // record's first <TR> group, null where it has none: 200 and 517 both
  // start from it, so it is kept with the group it was made from (inside a
  // conversion, for the whole conversion).
  const std::string* ParsedTitleField();
  // MarkLetters of the field ParsedTitleField answered last.
  uint64_t ParsedTitleMarks() const { return titleFieldMarks_; }

 private:
  // An author heading's name form and its simplified form. The collection
  // and the name builders need both for the same headings, so each is made
  // once per conversion; the simplified form also depends on whether the
  // variant table is built, which is kept with it. The heading is a view of
  // the author groups' items: the forms go whenever the groups are read anew.
  struct HeadingForms {
    std::string_view heading;
    bool variantTableBuilt = false;
    std::string nameForm;
    std::string simplified;
  };
  // The forms of heading, an item of AuthorGroups(), valid until the next
  // call.
  const HeadingForms& FormsOf(std::string_view heading);
  std::vector<HeadingForms> headingForms_;
  // Where each heading's forms stand in headingForms_ (the heading and its
  // variantTableBuilt as the key), once there are more than a few.
  std::unordered_map<std::string, size_t> headingFormsIndex_;
  // The <AL> groups of the work record with their items. The collection and
  // both name builders walk them: they are read once and serve while the
  // work record is the very text they were read from (the same bytes in the
  // same place), which authorGroupsRecord_ and authorGroupsData_ keep.
  const std::vector<AuthorGroupItems>& AuthorGroups();
  bool authorGroupsRead_ = false;
  std::vector<AuthorGroupItems> authorGroups_;
  std::string authorGroupsRecord_;
  const char* authorGroupsData_ = nullptr;
  // The buffers ParseTitleStatement and the name builders replace marks in,
  // kept from text to text so that their room is made once.
  mutable std::string scratch_[2];
  bool titleGroupParsed_ = false;
  std::string titleGroup_;       // the group parsed, outside a conversion
  std::string titleField_;
  uint64_t titleFieldMarks_ = 0;  // MarkLetters(titleField_)
  // Set while ConvertRecord runs the builders, which leave the work record
  // as it is: what is read from it once then serves every builder of the
  // conversion without a copy of the record to tell whether it changed.
  bool recordFixed_ = false;
};

inline constexpr std::string_view kSerialLeader = "00000nas0 2200000   45  ";

// The warning lines of the serial builders (each is followed by ESC).
inline constexpr std::string_view kIsbnWarning = "◆[@z?]注销或错误ISBN";
inline constexpr std::string_view kIssnWarning = "◆[@z?]注销或错误ISSN";
inline constexpr std::string_view kOriginalTitleWarning = "◆[@m?]500字段子字段及语种";
// "●[" + name + "]增加责任者"
std::string AddedNameWarning(std::string_view name);
// The same line and its ESC appended to warnings, without a line of its own.
void AppendAddedNameWarning(std::string& warnings, std::string_view name);

}  // namespace convert
