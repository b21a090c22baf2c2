// The site's word lists: Config/List(<name>).txt under the application
// folder, GBK, one entry per line. Read once per conversion, from the
// entries kept since the last one when the file has not changed.
#include <algorithm>

#include "convert/engine/record_text.h"
#include "convert/engine/subjects/list_files.h"
#include "convert/engine/subjects/subject_converter.h"
#include "platform/fs/fs.h"

namespace convert {
namespace {

bool Listed(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

CSubjectConverter::CSubjectConverter(ConversionState& state) : state_(state) {}

void CSubjectConverter::SetApplicationDirectory(std::string_view directory) {
  applicationDirectory_.assign(directory);
}

void CSubjectConverter::LoadLists() {
  LoadFormList();
  LoadYearList();
  LoadPlaceList();
  LoadFamilyList();
  LoadPersonList();
  LoadCorporateList();
  LoadReplacementList();
}

// Line ends (LF or CR LF) are dropped, empty lines skipped; blanks and TABs
// are part of an entry. A last line without a line end is an entry too, and
// a long line stays one entry.
bool CSubjectConverter::ReadListFile(std::string_view name, std::vector<std::string>& lines) {
  const std::string file = std::string(name);
  auto entries = ReadListEntries(fs::Join(applicationDirectory_, "Config/" + file));
  if (!entries) {
    state_.listErrors.append(file);
    state_.listErrors.push_back(kESC);
    return false;
  }
  lines.insert(lines.end(), entries->begin(), entries->end());
  return true;
}

void CSubjectConverter::LoadSingleList(std::string_view name, std::vector<std::string>& list) {
  ReadListFile(name, list);
}

void CSubjectConverter::LoadYearList() { LoadSingleList("List(Year-Z).txt", periodList_); }
void CSubjectConverter::LoadFormList() { LoadSingleList("List(Book-J).txt", formList_); }
void CSubjectConverter::LoadPlaceList() { LoadSingleList("List(Zone-Y).txt", placeList_); }
void CSubjectConverter::LoadPersonList() { LoadSingleList("List(Person-A).txt", personList_); }
void CSubjectConverter::LoadFamilyList() { LoadSingleList("List(Family-A).txt", familyList_); }
void CSubjectConverter::LoadCorporateList() {
  LoadSingleList("List(Unit-A).txt", corporateList_);
}

// Each line: from-text TAB to-text [TAB ignored]; a line without TAB deletes
// its text wherever it occurs. TAB is below 0x40, never inside a character.
void CSubjectConverter::LoadReplacementList() {
  std::vector<std::string> lines;
  if (!ReadListFile("List(Write-Format).txt", lines)) return;
  for (const std::string& line : lines) {
    size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      replacementSources_.push_back(line);
      replacementTargets_.emplace_back();
      continue;
    }
    size_t second = line.find('\t', tab + 1);
    replacementSources_.push_back(line.substr(0, tab));
    replacementTargets_.push_back(line.substr(
        tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1));
  }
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
bool CSubjectConverter::IsPlaceName(std::string_view text) const {
  if (Listed(placeList_, text)) return true;
  size_t open = text.find('(');
  return open != std::string_view::npos && open > 0 && Listed(placeList_, text.substr(0, open));
}

}  // namespace convert
