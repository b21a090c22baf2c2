// The originating source (801), the source and cataloguer's notes (810,
// 830) and the series number of a book record (890).
#include "convert/authority/authority_converter.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/conversion_clock.h"

namespace convert {
namespace {

constexpr size_t kOpening = 4;  // "  @a": nothing has been added yet

// Appends a part to a note, behind "; " when the note already holds one.
void AppendPart(std::string& note, std::string_view part) {
  if (note.size() > kOpening) note.append("; ");
  note.append(part);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void CAuthorityConverter::AddOriginatingSource() {
  Add("801", " 0@aCN@bVEK@c" + FormatConversionTime(state_, "%Y%m%d"));
}

void CAuthorityConverter::AddSourceAndNoteFields() {
  std::string source = "  @a";
  std::string note = "  @a";
  std::string_view place = Item("PLACE=");
  if (place != kEnd) AppendPart(note, Joined("PLACE：", place));
  std::string_view date = Item("DATE=");
  if (date != kEnd) AppendPart(note, Joined("DATE: ", date));
  for (std::string_view value : Items(state_, "NOTE=")) {
    if (value.empty()) continue;
    if (StartsWith(value, "EDSRC:")) {
      AppendPart(source, std::string_view(value).substr(6));
    } else if (StartsWith(value, "SRC:")) {
      AppendPart(source, std::string_view(value).substr(4));
    } else {
      AppendPart(note, value);
    }
  }
  if (source.size() > kOpening) Add("810", source + ". ");
  if (note.size() > kOpening) Add("830", note + ". ");
}

void CAuthorityConverter::AddSeriesNumberField() {
  CRecordText rt(state_);
  if (DatabaseName() != "BOOK") return;
  std::string field;
  std::string_view numbering = ItemOf(Group("PTBL"), "PTBNO=");
  if (numbering != kEnd) {
    std::string part = rt.GetPunctuationPart(numbering, ";", MarkSide::kAfter);
    if (part != kEnd) field = "  @a" + part;
  }
  std::string_view publication = Group("PUB");
  std::string_view date = ItemOf(publication, "PUBDT=");
  if (date != kEnd) field.append("@b").append(date);
  for (std::string_view tag : {"PUBP=", "PUBL="}) {
    std::string_view value = ItemOf(publication, tag);
    if (value != kEnd) field.append("@c").append(value);
  }
  // Added also when it stayed empty.
  Add("890", field);
}

}  // namespace convert
