// The originating source (801), the source and cataloguer's notes (810,
// 830) and the series number of a book record (890).
#include "convert/authority/authority_converter.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/builder_support.h"

namespace convert {
namespace {

constexpr std::string_view kOpening = "  @a";  // nothing has been added yet

// Appends a part to a note that opened at open, behind "; " when the note
// already holds one.
template <typename... Texts>
void AppendPart(std::string& out, size_t open, const Texts&... texts) {
  if (out.size() > open + kOpening.size()) out.append("; ");
  (out.append(texts), ...);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The source part of a note item: behind "EDSRC:" or "SRC:"; npos for a
// cataloguer's note.
size_t SourceStart(std::string_view value) {
  if (StartsWith(value, "EDSRC:")) return 6;
  if (StartsWith(value, "SRC:")) return 4;
  return std::string_view::npos;
}

}  // namespace

void CAuthorityConverter::AddOriginatingSource() {
  AddJoined("801", " 0@aCN@bVEK@c", Day());
}

void CAuthorityConverter::AddSourceAndNoteFields() {
  // Each field is written in place, the source's parts first: one walk over
  // the notes for each field. A field that stays without a part is taken off.
  std::string& out = state_.outputRecord;
  const size_t source = OpenField("810");
  const size_t sourceText = out.size();
  out.append(kOpening);
  for (std::string_view value : Items(state_, "NOTE=")) {
    const size_t start = value.empty() ? std::string_view::npos : SourceStart(value);
    if (start != std::string_view::npos) AppendPart(out, sourceText, value.substr(start));
  }
  if (out.size() > sourceText + kOpening.size()) {
    out.append(". ");
    CloseField(source, "810");
  } else {
    out.resize(source);
  }
  const size_t note = OpenField("830");
  const size_t noteText = out.size();
  out.append(kOpening);
  std::string_view place = Item("PLACE=");
  if (place != kEnd) AppendPart(out, noteText, "PLACE：", place);
  std::string_view date = Item("DATE=");
  if (date != kEnd) AppendPart(out, noteText, "DATE: ", date);
  for (std::string_view value : Items(state_, "NOTE=")) {
    if (!value.empty() && SourceStart(value) == std::string_view::npos)
      AppendPart(out, noteText, value);
  }
  if (out.size() > noteText + kOpening.size()) {
    out.append(". ");
    CloseField(note, "830");
  } else {
    out.resize(note);
  }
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
