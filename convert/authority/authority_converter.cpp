// The driver, the label and the coded fields of the authority converter.
#include "convert/authority/authority_converter.h"

#include "convert/authority/authority_text.h"
#include "convert/engine/record_index.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/conversion_clock.h"

namespace convert {

CAuthorityConverter::CAuthorityConverter(ConversionState& state,
                                         std::string applicationDirectory)
    : state_(state), applicationDirectory_(std::move(applicationDirectory)) {}

void CAuthorityConverter::ConvertRecord() {
  CRecordText rt(state_);
  state_.conversionTime.reset();  // read afresh by this conversion
  BuildPunctuationGroups(state_);
  state_.workRecord = rt.ReplaceUnicodeEscapes(state_.workRecord);
  // The builders only read the work record from here on: it is indexed once,
  // and what they read of it more than once is remembered.
  IndexScope index(state_);
  struct Remembering {
    CAuthorityConverter& converter;
    explicit Remembering(CAuthorityConverter& c) : converter(c) { converter.remembering_ = true; }
    ~Remembering() {
      converter.remembering_ = false;
      converter.items_.count = 0;
      converter.groups_.count = 0;
    }
  } remembering(*this);
  state_.conversionWarnings.clear();
  SetLeader();
  SetEntityTypeCode();
  AddSystemControlNumber();
  AddGeneralProcessingData();
  AddLanguageField();
  AddCountryField();
  AddSubjectUseField();
  AddPersonalNameCodes();
  AddCorporateNameCodes();
  AddPersonalNameHeading();
  AddCorporateNameHeading();
  AddTitleHeading();
  AddSeriesTitleHeading();
  AddReadingReferences();
  AddPersonalReferences();
  AddCorporateReadingReference();
  AddCorporateReferences();
  AddSeriesReadingReference();
  AddTitleReferences();
  AddSeriesReferences();
  AddPersonalSeeAlso();
  AddCorporateSeeAlso();
  AddTitleSeeAlso();
  AddOriginatingSource();
  AddSourceAndNoteFields();
  AddSeriesNumberField();
  state_.outputRecord = authority::RemoveDuplicateFields(state_.outputRecord);
}

// --- reading the work record ---

std::string_view CAuthorityConverter::Remembered(
    Reads& reads, std::string_view key,
    std::string_view (CAuthorityConverter::*read)(std::string_view) const) const {
  if (!remembering_) return (this->*read)(key);
  for (size_t i = 0; i < reads.count; ++i) {
    if (reads.reads[i].key == key) return reads.reads[i].value;
  }
  const std::string_view value = (this->*read)(key);
  if (reads.count < reads.reads.size()) reads.reads[reads.count++] = {key, value};
  return value;
}

std::string_view CAuthorityConverter::Item(std::string_view tag) const {
  return Remembered(items_, tag, &CAuthorityConverter::LookUpItem);
}

std::string_view CAuthorityConverter::LookUpItem(std::string_view tag) const {
  return ItemOf(state_.workRecord, tag);
}

// An item without a value counts as absent: it would otherwise make
// references without a name and empty "@f()" or "@g()" dates.
std::string_view CAuthorityConverter::ItemOf(std::string_view text, std::string_view tag) const {
  return ItemView(state_, text, tag);
}

namespace {

// "<" + name + ">", or with close "</" + name + ">".
std::string GroupMark(std::string_view name, bool close) {
  std::string mark(close ? "</" : "<");
  return mark.append(name).append(">");
}

// The same marks made in a buffer of the caller (the names are short).
std::string_view GroupMark(std::string_view name, bool close, char (&buffer)[32]) {
  const std::string_view opening = close ? "</" : "<";
  const size_t size = opening.size() + name.size() + 1;
  opening.copy(buffer, opening.size());
  name.copy(buffer + opening.size(), name.size());
  buffer[size - 1] = '>';
  return {buffer, size};
}

}  // namespace

std::string_view CAuthorityConverter::Group(std::string_view name) const {
  return Remembered(groups_, name, &CAuthorityConverter::LookUpGroup);
}

std::string_view CAuthorityConverter::LookUpGroup(std::string_view name) const {
  char open[32], close[32];
  if (name.size() + 3 > sizeof open)
    return FirstGroup(state_, state_.workRecord, GroupMark(name, false), GroupMark(name, true));
  return FirstGroup(state_, state_.workRecord, GroupMark(name, false, open),
                    GroupMark(name, true, close));
}

GroupRange CAuthorityConverter::GroupsOf(std::string_view name) const {
  // The range keeps keys of its own, so the marks need not outlive it.
  char open[32], close[32];
  if (name.size() + 3 > sizeof open)
    return Groups(state_, GroupMark(name, false), GroupMark(name, true));
  return Groups(state_, GroupMark(name, false, open), GroupMark(name, true, close));
}

std::string_view CAuthorityConverter::Type() const { return Item("TYPE="); }

std::string_view CAuthorityConverter::DatabaseName() const {
  // The record opens with its "_DBNAME_=" item, which has no RS in front of
  // it and so is never found as an item; it is read where it stands.
  static constexpr std::string_view kTag = "_DBNAME_=";
  std::string_view record = state_.workRecord;
  if (record.substr(0, kTag.size()) == kTag) {
    std::string_view rest = record.substr(kTag.size());
    return rest.substr(0, rest.find(kRS));
  }
  return Item(kTag);
}

std::string_view CAuthorityConverter::CorporateIndicators() const {
  std::string_view type = Type();
  if (type == "c") return "02";
  if (type == "m") return "12";
  return {};
}

std::string_view CAuthorityConverter::ScriptOf(std::string_view heading) const {
  CRecordText rt(state_);
  return rt.HasCjkCharacter(heading) ? kScriptCjk : kScriptLatin;
}

void CAuthorityConverter::Add(std::string_view tag, std::string_view field) {
  CRecordText rt(state_);
  rt.InsertField(tag, field, FieldPlace::kLastOfTag);
}

// --- label and coded fields ---

void CAuthorityConverter::SetLeader() {
  state_.outputRecord.assign(kAuthorityLabel);
  ReserveOutputRecord(state_);
}

void CAuthorityConverter::SetEntityTypeCode() {
  std::string_view type = Type();
  state_.outputRecord[9] = (type == "c" || type == "m") ? 'b' : 'a';
}

void CAuthorityConverter::AddSystemControlNumber() {
  Add("035", std::string("  @a(NII)").append(Item("ID=")));
}

void CAuthorityConverter::AddGeneralProcessingData() {
  Add("100", "  @a" + FormatConversionTime(state_, "%Y%m%d") + "cmul|50      ||0");
}

void CAuthorityConverter::AddLanguageField() {
  if (Type() == "p") Add("101", "  @aund");
}

void CAuthorityConverter::AddCountryField() {
  if (Type() == "p") Add("102", "  @aXX");
}

void CAuthorityConverter::AddSubjectUseField() { Add("106", "  @a1"); }

void CAuthorityConverter::AddPersonalNameCodes() {
  if (Type() == "p") Add("120", "  @aub");
}

void CAuthorityConverter::AddCorporateNameCodes() {
  if (Type() == "c") Add("150", "  @au");
}

}  // namespace convert
