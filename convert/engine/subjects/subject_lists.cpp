// The site's word lists: Config/List(<name>).txt under the application
// folder, GBK, one entry per line. Looked at once per conversion; the
// entries kept since the last one serve while the files have not changed.
#include <cstring>
#include <mutex>
#include <string>
#include <typeinfo>

#include "convert/engine/record_text.h"
#include "convert/engine/subjects/list_files.h"
#include "convert/engine/subjects/subject_converter.h"
#include "platform/fs/fs.h"

namespace convert {
namespace {

// The first byte is compared before the call that compares the rest: the
// entries of a list are mostly of a few lengths.
bool Listed(const std::shared_ptr<const ListEntries>& list, std::string_view text) {
  if (!list) return false;
  for (const std::string& entry : *list) {
    if (entry.size() != text.size()) continue;
    if (text.empty() || (entry[0] == text[0] &&
                         std::memcmp(entry.data() + 1, text.data() + 1, text.size() - 1) == 0))
      return true;
  }
  return false;
}

// Each line: from-text TAB to-text [TAB ignored]; a line without TAB deletes
// its text wherever it occurs. TAB is below 0x40, never inside a character.
std::shared_ptr<const ReplacementPairs> PairsOf(const ListEntries& lines) {
  auto pairs = std::make_shared<ReplacementPairs>();
  for (const std::string& line : lines) {
    size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      pairs->sources.push_back(line);
      pairs->targets.emplace_back();
      continue;
    }
    size_t second = line.find('\t', tab + 1);
    pairs->sources.push_back(line.substr(0, tab));
    pairs->targets.push_back(line.substr(
        tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1));
  }
  return pairs;
}

// The pairs of the entries the library keeps are cut once, not per
// conversion; entries read afresh are other objects and are cut again.
std::mutex pairsMutex;
std::shared_ptr<const ListEntries> pairedEntries;
std::shared_ptr<const ReplacementPairs> keptPairs;

std::shared_ptr<const ReplacementPairs> SharedPairsOf(
    const std::shared_ptr<const ListEntries>& entries) {
  std::lock_guard<std::mutex> lock(pairsMutex);
  if (entries != pairedEntries) {
    keptPairs = PairsOf(*entries);
    pairedEntries = entries;
  }
  return keptPairs;
}

}  // namespace

// Room for the subfields of a usual heading: $a, a date, a few subdivisions.
CSubjectConverter::CSubjectConverter(ConversionState& state) : state_(&state) {
  subfields_.reserve(4);
}

void CSubjectConverter::Reuse(ConversionState& state) {
  state_ = &state;
  listFolder_.reset();
}

// A kept converter is mostly handed the folder it already has.
void CSubjectConverter::SetApplicationDirectory(std::string_view directory) {
  if (!configFolder_.empty() && directory == applicationDirectory_) return;
  applicationDirectory_.assign(directory);
  configFolder_ = fs::Join(applicationDirectory_, "Config");
}

// One look at Config/ serves all seven lists of the conversion. A kept
// converter mostly holds the lists already: when the watch vouches for the
// same lists as at its last load (nothing in Config/ changed since), the
// seven reads would hand back what it holds and their errors, so none is
// made. A derived converter may load its lists otherwise: it always reads.
void CSubjectConverter::LoadLists() {
  listFolder_.emplace(configFolder_);
  const bool plain = typeid(*this) == typeid(CSubjectConverter);
  if (plain && listsVouchedBy_ && listFolder_->Vouched() == listsVouchedBy_) {
    state_->listErrors.append(vouchedListErrors_);
    return;
  }
  listsVouchedBy_.reset();
  const size_t errorsBefore = state_->listErrors.size();
  LoadFormList();
  LoadYearList();
  LoadPlaceList();
  LoadFamilyList();
  LoadPersonList();
  LoadCorporateList();
  LoadReplacementList();
  if (listFolder_->Vouched() && listFolder_->AllReadsVouched()) {
    listsVouchedBy_ = listFolder_->Vouched();
    vouchedListErrors_.assign(state_->listErrors, errorsBefore);
  }
}

// Line ends (LF or CR LF) are dropped, empty lines skipped; blanks and TABs
// are part of an entry. A last line without a line end is an entry too, and
// a long line stays one entry.
std::shared_ptr<const ListEntries> CSubjectConverter::ReadListFile(std::string_view name) {
  if (!listFolder_) listFolder_.emplace(configFolder_);
  auto entries = listFolder_->Read(name);
  if (!entries) {
    state_->listErrors.append(name);
    state_->listErrors.push_back(kESC);
  }
  return entries;
}

void CSubjectConverter::LoadSingleList(std::string_view name,
                                       std::shared_ptr<const ListEntries>& list) {
  list = ReadListFile(name);
}

void CSubjectConverter::LoadYearList() { LoadSingleList("List(Year-Z).txt", periodList_); }
void CSubjectConverter::LoadFormList() { LoadSingleList("List(Book-J).txt", formList_); }
void CSubjectConverter::LoadPlaceList() { LoadSingleList("List(Zone-Y).txt", placeList_); }
void CSubjectConverter::LoadPersonList() { LoadSingleList("List(Person-A).txt", personList_); }
void CSubjectConverter::LoadFamilyList() { LoadSingleList("List(Family-A).txt", familyList_); }
void CSubjectConverter::LoadCorporateList() {
  LoadSingleList("List(Unit-A).txt", corporateList_);
}

void CSubjectConverter::LoadReplacementList() {
  auto lines = ReadListFile("List(Write-Format).txt");
  // Also cleared: a kept converter may hold the pairs of an earlier read.
  replacements_ = lines ? SharedPairsOf(lines) : nullptr;
}

bool CSubjectConverter::IsPersonName(std::string_view text) const {
  return Listed(personList_, text);
}
bool CSubjectConverter::IsFamilyName(std::string_view text) const {
  return Listed(familyList_, text);
}
bool CSubjectConverter::IsCorporateName(std::string_view text) const {
  return Listed(corporateList_, text);
}
bool CSubjectConverter::IsPeriodTerm(std::string_view text) const {
  return Listed(periodList_, text);
}
bool CSubjectConverter::IsFormTerm(std::string_view text) const {
  return Listed(formList_, text);
}
bool CSubjectConverter::IsTitleSubject(std::string_view text) const {
  return Listed(titleSubjectList_, text);
}
bool CSubjectConverter::IsTopicalSubject(std::string_view text) const {
  return Listed(topicalList_, text);
}

// "(" is below 0x40, so its first byte hit is where a character begins.
// (A loop, not find: a call for a few bytes costs more.)
bool CSubjectConverter::IsPlaceName(std::string_view text) const {
  if (Listed(placeList_, text)) return true;
  size_t open = 0;
  while (open < text.size() && text[open] != '(') ++open;
  return open < text.size() && open > 0 && Listed(placeList_, text.substr(0, open));
}

}  // namespace convert
