// CSubjectConverter: turns one NII subject heading (the SHK=, SHD=, SHR= and
// SHT= items of an <SH> group) into the text of one CNMARC 6xx field: tag,
// indicators and "@" subfields. The serial and the monograph converters take
// one per conversion (a kept one, see kept_subject_converter.h): copy the
// application folder in, LoadLists (at the first <SH> group), then
// ConvertSubjectHeading for every group.
//
// The heading is worked on as a text whose subdivisions are separated by the
// mark "__"; piece 0 is the entry element, pieces 1, 2 ... the subdivisions.
// Which field, indicators and subfield codes a heading gets depends partly on
// the site's word lists in Config/List(<name>).txt.
//
// The steps are virtual so that a converter with other rules for one step can
// derive and replace only that step.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/engine/conversion_state.h"
#include "convert/engine/subjects/list_files.h"

namespace convert {

inline constexpr std::string_view kSubdivisionMark = "__";

// The from-texts of the replacement list with the text each becomes.
struct ReplacementPairs {
  std::vector<std::string> sources;
  std::vector<std::string> targets;
};

class CSubjectConverter {
 public:
  // Unreadable list files are named in state.listErrors.
  explicit CSubjectConverter(ConversionState& state);
  virtual ~CSubjectConverter() = default;

  // Readies a converter that served an earlier conversion for the next
  // one: list errors go to state, and the next LoadLists looks at Config/
  // afresh. Every heading starts afresh anyway.
  void Reuse(ConversionState& state);

  // The folder that holds Config/; set before LoadLists.
  void SetApplicationDirectory(std::string_view directory);

  // --- The lists ---
  // All seven list files, in the fixed order: Book-J, Year-Z, Zone-Y,
  // Family-A, Person-A, Unit-A, Write-Format.
  void LoadLists();
  virtual void LoadYearList();
  virtual void LoadFormList();
  virtual void LoadPlaceList();
  virtual void LoadPersonList();
  virtual void LoadFamilyList();
  virtual void LoadCorporateList();
  virtual void LoadReplacementList();

  bool IsPersonName(std::string_view text) const;
  bool IsFamilyName(std::string_view text) const;
  bool IsCorporateName(std::string_view text) const;
  bool IsPeriodTerm(std::string_view text) const;
  bool IsFormTerm(std::string_view text) const;
  bool IsTitleSubject(std::string_view text) const;
  bool IsTopicalSubject(std::string_view text) const;
  // Also true for "X(Y)" when X is listed.
  bool IsPlaceName(std::string_view text) const;

  // --- The conversion ---
  // The whole conversion of one heading; answers the field text.
  virtual std::string ConvertSubjectHeading(std::string_view kind, std::string_view heading,
                                            std::string_view reading, std::string_view system);

  // Normalising steps, each answering the new text. The steps after the
  // first take the text by value: the conversion hands its text on, and a
  // step that changes little changes it in place.
  virtual std::string ToHalfWidth(std::string_view text) const;
  virtual std::string ApplyReplacements(std::string text) const;
  virtual std::string MarkSubdivisions(std::string text) const;
  virtual std::string NormalizeSpacing(std::string text, std::string_view kind) const;
  virtual std::string NormalizeBcDates(std::string text) const;
  // Sets the name script from the entry element.
  virtual void ClassifyEntryElement(std::string_view text);
  // 0 Western, 1 Cyrillic or pinyin letters only, 2 CJK; looks only at the
  // bytes before the first "(".
  int GetNameScript(std::string_view text) const;
  // The n-th field of a text in which every field ends with separator.
  std::string GetTerminatedField(std::string_view text, std::string_view separator,
                                 int n) const;

  // Cutting into subfields, choosing the field, writing it.
  virtual std::string ExtractQualifiers(std::string_view text);
  virtual std::string ExtractFullerForm(std::string_view text);
  virtual void ChooseSubjectField(std::string_view text, std::string_view kind);
  virtual void CodeSubdivisions(std::string_view text);
  virtual void AssembleSubjectField(std::string_view reading, std::string_view system);
  bool IsYear(std::string_view text) const;

  // --- State, readable for the steps and for tests ---
  // The field text while the steps write it; the conversion's answer takes
  // it over.
  const std::string& FieldText() const { return fieldText_; }
  const std::vector<std::string>& Subfields() const { return subfields_; }
  int NameScript() const { return nameScript_; }
  bool DatesFlag() const { return datesFlag_; }
  bool ParenthesisFlag() const { return parenthesisFlag_; }

 protected:
  // The lines of Config/List(<name>).txt without their line ends, shared
  // with the library's kept copy; nullptr (and the file named in the list
  // errors) when it cannot be read.
  std::shared_ptr<const ListEntries> ReadListFile(std::string_view name);
  void LoadSingleList(std::string_view name, std::shared_ptr<const ListEntries>& list);
  // The pieces of a working heading from piece 0 on, each trimmed, up to the
  // first piece that is empty. The steps mostly hand the same text on, so
  // the pieces of the last text are kept: the answer holds until the next
  // call.
  const std::vector<std::string>& TrimmedPieces(std::string_view text) const;
  // The text with a mark behind it, kept with the pieces until another
  // text is asked for; valid until then.
  const std::string& TerminatedText(std::string_view text) const;
  // One piece of ExtractQualifiers: the piece without its first qualifier.
  std::string CutQualifier(const std::string& piece);
  // The steps of CutQualifier at one place of the piece: each answers the
  // piece with that qualifier cut out (its value added as a subfield), or
  // nothing when none stands there.
  std::optional<std::string> CutParenthesisedQualifier(const std::string& piece, size_t open,
                                                       size_t& resume);
  bool CutRulerQualifier(std::string_view qualifier);
  std::optional<std::string> CutDateAfterComma(const std::string& piece, size_t comma);
  std::optional<std::string> CutDateAtEnd(const std::string& piece, size_t at);
  // One piece of ExtractFullerForm.
  std::string CutFullerForm(const std::string& piece);
  // Walks the parenthesised parts of text; the first that test accepts is
  // cut out (with its parentheses) and added with code. False when none.
  bool CutListedPart(std::string& text, bool (CSubjectConverter::*test)(std::string_view) const,
                     char code);
  // Adds "@" + code + value to the subfield list.
  void AddSubfield(char code, std::string_view value);

  ConversionState* state_;
  std::string applicationDirectory_;
  std::string configFolder_;  // <application folder>/Config; empty until set
  // This conversion's look at Config/, begun by LoadLists (or by the first
  // list read without it).
  std::optional<ListFolderLook> listFolder_;
  // The lists the watch of Config/ vouched for when this converter last
  // read them all from what it vouched for, and the list errors they gave.
  std::shared_ptr<const KnownLists> listsVouchedBy_;
  std::string vouchedListErrors_;
  // Absent lists (unreadable files) list nothing.
  std::shared_ptr<const ListEntries> periodList_;
  std::shared_ptr<const ListEntries> placeList_;
  std::shared_ptr<const ListEntries> formList_;
  std::shared_ptr<const ListEntries> familyList_;
  std::shared_ptr<const ListEntries> personList_;
  std::shared_ptr<const ListEntries> corporateList_;
  std::shared_ptr<const ListEntries> titleSubjectList_;  // no file fills it
  std::shared_ptr<const ListEntries> topicalList_;       // no file fills it
  std::shared_ptr<const ReplacementPairs> replacements_;
  std::string fieldText_;
  std::vector<std::string> subfields_;
  mutable bool piecesKept_ = false;
  mutable std::string piecesText_;  // the text of pieces_ with a mark behind
  // (pieces_ are of it only while piecesKept_)
  mutable std::vector<std::string> pieces_;
  int nameScript_ = 0;
  bool datesFlag_ = false;
  bool parenthesisFlag_ = false;
};

}  // namespace convert
