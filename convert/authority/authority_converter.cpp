// The driver, the label and the coded fields of the authority converter.
#include "convert/authority/authority_converter.h"

#include <cstring>

#include "convert/authority/authority_text.h"
#include "convert/engine/record_index.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/conversion_clock.h"
#include "convert/engine/gbk_search.h"

namespace convert {

CAuthorityConverter::CAuthorityConverter(ConversionState& state,
                                         std::string applicationDirectory)
    : state_(state), applicationDirectory_(std::move(applicationDirectory)) {}

void CAuthorityConverter::ConvertRecord() {
  CRecordText rt(state_);
  state_.conversionTime.reset();  // read afresh by this conversion
  BuildPunctuationGroups(state_);
  // Every escape opens with "◆": a record without one stays as it is,
  // uncopied.
  if (gbk::Find(state_.workRecord, "◆") != gbk::npos)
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
  type_ = Item("TYPE=");
  day_ = {};
  databaseName_ = ReadDatabaseName();
  state_.conversionWarnings.clear();
  kept_.count = kept_.firstOfTag = 0;
  kept_.made.clear();
  kept_.anyField = kept_.checkAtEnd = kept_.placedByInsert = false;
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
  if (kept_.checkAtEnd)
    state_.outputRecord = authority::RemoveDuplicateFields(state_.outputRecord);
}

// --- reading the work record ---

std::string_view CAuthorityConverter::Remembered(
    Reads& reads, std::string_view key,
    std::string_view (CAuthorityConverter::*read)(std::string_view) const) const {
  if (!remembering_) return (this->*read)(key);
  // The keys are literals, one key's bytes in one place: a read is found by
  // the place of its key. A key spelt out in another place is read afresh,
  // to the same answer, since the record does not change.
  for (size_t i = 0; i < reads.count; ++i) {
    if (reads.reads[i].key == key.data() && reads.reads[i].keySize == key.size())
      return reads.reads[i].Value();
  }
  const std::string_view value = (this->*read)(key);
  if (reads.count < reads.reads.size())
    reads.reads[reads.count++] = {key.data(), key.size(), value.data(), value.size()};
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
  // Byte by byte: the names are a few bytes, shorter than a call.
  size_t size = 0;
  buffer[size++] = '<';
  if (close) buffer[size++] = '/';
  for (char c : name) buffer[size++] = c;
  buffer[size++] = '>';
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

std::string_view CAuthorityConverter::Type() const {
  return remembering_ ? type_ : Item("TYPE=");
}

std::string_view CAuthorityConverter::DatabaseName() const {
  return remembering_ ? databaseName_ : ReadDatabaseName();
}

std::string_view CAuthorityConverter::ReadDatabaseName() const {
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

std::string_view CAuthorityConverter::Day() {
  if (!remembering_ || day_.empty()) day_ = FormatConversionTime(state_, "%Y%m%d", dayBuffer_);
  return day_;
}

std::string_view CAuthorityConverter::ScriptOf(std::string_view heading) const {
  CRecordText rt(state_);
  return rt.HasCjkCharacter(heading) ? kScriptCjk : kScriptLatin;
}

void CAuthorityConverter::PlaceByInsert(size_t open, std::string_view tag) {
  std::string& record = state_.outputRecord;
  // Put in by InsertField like any field: the text is cut off the end first.
  const std::string field = record.substr(open + 1 + tag.size());
  record.resize(open);
  CRecordText rt(state_);
  rt.InsertField(tag, field, FieldPlace::kLastOfTag);
  if (remembering_) kept_.checkAtEnd = true;
}

namespace {

// Three-byte tags compared in place, as unsigned bytes like InsertField does.
bool SameTag(const char* a, const char* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
bool SortsBehind(const char* a, const char* b) {
  for (int i = 0; i < 3; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) > static_cast<unsigned char>(b[i]);
  }
  return false;
}

}  // namespace

// True when the field written at open stays at the end, where InsertField
// would put it: behind a last field whose tag does not sort behind its own.
// A repeat of a kept field is taken off again.
bool CAuthorityConverter::KeepAtEnd(size_t open, std::string_view tag) {
  KeptFields& kept = kept_;
  if (kept.placedByInsert || tag.size() != 3) {
    kept.placedByInsert = true;
    return false;
  }
  if (kept.anyField && SortsBehind(kept.lastTag, tag.data())) return false;
  std::string& record = state_.outputRecord;
  state_.fieldInsertHint = record.size();
  // Past the kept fields the table holds, the check at the end takes over.
  if (!kept.checkAtEnd && kept.count == kept.fields.size()) kept.checkAtEnd = true;
  if (!kept.checkAtEnd) {
    // Written in its place in the table, kept there only when no repeat.
    KeptField& mine = kept.fields[kept.count];
    mine.at = open + 1;
    mine.size = record.size() - open - 1;
    mine.keyKnown = mine.made = false;
    // The kept fields stand in tag order: those of this tag are the last ones.
    if (!kept.anyField || !SameTag(kept.lastTag, tag.data())) kept.firstOfTag = kept.count;
    for (size_t i = kept.firstOfTag; i < kept.count; ++i) {
      KeptField& other = kept.fields[i];
      // Both keys are made before either is read: making one may move made.
      if (!other.keyKnown) MakeKey(other);
      if (!mine.keyKnown) MakeKey(mine);
      if (other.keySize == mine.keySize &&
          std::memcmp(KeyData(other), KeyData(mine), mine.keySize) == 0) {
        record.resize(open);
        state_.fieldInsertHint = open;
        return true;
      }
    }
    ++kept.count;
  }
  tag.copy(kept.lastTag, 3);
  kept.anyField = true;
  return true;
}

void CAuthorityConverter::MakeKey(KeptField& field) {
  const std::string& record = state_.outputRecord;
  field.keyKnown = true;
  const std::string_view text = std::string_view(record).substr(field.at, field.size);
  // Neither byte of "@7" is RS: a field without them has no script subfield.
  if (text.find("@7") == std::string_view::npos || gbk::Find(text, "@7") == gbk::npos) {
    field.keyAt = field.at;
    field.keySize = field.size;
  } else {
    field.made = true;
    field.keyAt = kept_.made.size();
    authority::AppendWithoutSubfields(kept_.made, text, "@7");
    field.keySize = kept_.made.size() - field.keyAt;
  }
}

const char* CAuthorityConverter::KeyData(const KeptField& field) const {
  return (field.made ? kept_.made : state_.outputRecord).data() + field.keyAt;
}

// --- label and coded fields ---

void CAuthorityConverter::SetLeader() {
  // The room first, so that the label is not copied again when it is made.
  ReserveOutputRecord(state_);
  state_.outputRecord.assign(kAuthorityLabel);
}

void CAuthorityConverter::SetEntityTypeCode() {
  std::string_view type = Type();
  state_.outputRecord[9] = (type == "c" || type == "m") ? 'b' : 'a';
}

void CAuthorityConverter::AddSystemControlNumber() {
  AddJoined("035", "  @a(NII)", Item("ID="));
}

void CAuthorityConverter::AddGeneralProcessingData() {
  AddJoined("100", "  @a", Day(), "cmul|50      ||0");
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
