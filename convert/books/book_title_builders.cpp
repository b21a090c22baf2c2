// The monograph's title rules: the original title (500), the cover title
// among the variant titles, and the bracketed statements of responsibility
// in the title statement.
#include "convert/books/book_converter.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/engine/builder_support.h"

namespace convert {

void CBookConverter::AddOriginalTitle() {
  CRecordText rt(state_);
  // Unlike the serial builder, ORGL= is not consulted.
  for (std::string_view group : Groups(state_, "<VT>", "</VT>")) {
    std::string text = "10";
    std::string title = ReadItem(rt, group, "VTD=");
    if (title != kEnd) InsertSubfieldInto(rt, text, "@a", title);
    if (ReadItem(rt, group, "VTK=") != "OR") continue;
    rt.InsertField("500", text + "@mJapanese", FieldPlace::kLastOfTag);
    state_.conversionWarnings.append(kOriginalTitleWarning).push_back(kESC);
  }
}

bool CBookConverter::FindExtraVariantKind(std::string_view kind, std::string_view& tag,
                                          std::string_view& label) const {
  if (kind != "CV") return false;
  tag = "512";
  label = "表紙タイトル: ";
  return true;
}

namespace {

// BracketEachStatement(responsibility) appended to out: a statement that is
// not one bracketed whole goes trimmed, as it is, without a copy of its own.
void AppendBracketed(std::string& out, std::string_view responsibility) {
  const std::string_view trimmed = gbk::TrimmedView(responsibility);
  if (trimmed.empty() || trimmed.front() != '[') {
    out.append(trimmed);
    return;
  }
  out.append(BracketEachStatement(trimmed));
}

}  // namespace

std::string BracketEachStatement(std::string_view responsibilityIn) {
  std::string text = gbk::Trim(responsibilityIn);
  if (text.empty() || text.front() != '[') return text;
  size_t close = gbk::Find(text, "]");
  if (close != text.size() - 1) return text;
  size_t gap = gbk::Find(text, "; ");
  if (gap == gbk::npos) return text;
  text.insert(gap + 2, "[");
  // For the ISBD form " ; " the first statement closes before the blank;
  // otherwise right before the "; ", never inside a two-byte character.
  size_t at = (gap > 0 && text[gap - 1] == ' ') ? gap - 1 : gap;
  text.insert(at, "]");
  return text;
}

std::string CBookConverter::ParseTitleStatement(std::string_view statement,
                                                std::string_view reading) const {
  // The serial parse with each piece's statement of responsibility (between
  // its first and second "/") bracketed statement by statement first. A
  // statement without "/" has none and goes as it is.
  const size_t firstSlash = statement.find('/');
  if (firstSlash == std::string_view::npos)
    return CSeriesConverter::ParseTitleStatement(statement, reading);
  // Kept from parse to parse, so that its room is made once.
  std::string& adjusted = adjustedStatement_;
  adjusted.clear();
  adjusted.reserve(statement.size() + 8);
  ForEachStatementPiece(statement, [&](std::string_view piece, size_t r) {
    if (r > 0) adjusted.append(" . ");
    // The first piece starts the statement: its "/" is the one found.
    const size_t slash = r > 0                        ? piece.find('/')
                         : firstSlash < piece.size() ? firstSlash
                                                     : std::string_view::npos;
    if (slash == std::string_view::npos) {
      adjusted.append(piece);
      return;
    }
    const size_t next = piece.find('/', slash + 1);
    const size_t end = next == std::string_view::npos ? piece.size() : next;
    adjusted.append(piece.substr(0, slash + 1));
    AppendBracketed(adjusted, piece.substr(slash + 1, end - slash - 1));
    adjusted.append(piece.substr(end));
  });
  return CSeriesConverter::ParseTitleStatement(adjusted, reading);
}

}  // namespace convert
