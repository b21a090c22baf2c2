// The heading block: 200 for a person, 210 for a corporate body or a
// meeting, 230 for a uniform title or the series of a book record; and the
// name formatting that the 200 and 400 builders share.
#include <utility>
#include <vector>

#include "common/pieces.h"
#include "convert/authority/authority_converter.h"
#include "convert/authority/authority_text.h"

namespace convert {
namespace {

// The name cut at its "," bytes (a comma is never a GBK trail byte); a
// blank right behind a comma is skipped; parts are not trimmed. The parts are
// views into name.
std::vector<std::string_view> CommaParts(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  for (size_t comma = name.find(','); comma != std::string_view::npos;
       comma = name.find(',', begin)) {
    parts.push_back(name.substr(begin, comma - begin));
    begin = comma + 1;
    if (begin < name.size() && name[begin] == ' ') ++begin;
  }
  if (begin < name.size()) parts.push_back(name.substr(begin));
  return parts;
}

}  // namespace

std::string CAuthorityConverter::FormatHeadingName(std::string_view name) const {
  CRecordText rt(state_);
  // The name is read in place; only a name whose dates move is made anew.
  std::string_view rest = name;
  std::string moved;
  std::string dates;
  std::string qualifier = rt.GetBetween(name, "(", ")", 0);
  if (qualifier != kEnd && rt.IsDateOnly(qualifier)) {
    dates = std::move(qualifier);
    moved = common::GetCharField(authority::MoveQualifierToEnd(name), '(', 0);
    rest = moved;
  }
  std::vector<std::string_view> parts = CommaParts(rest);
  if (parts.size() > 1 && dates.empty() && rt.IsDateOnly(parts.back())) {
    dates = parts.back();
    parts.pop_back();
  }
  std::string out = "@a";
  out.reserve(rest.size() + 4 * parts.size() + dates.size() + 4);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.append(",@b");
    out.append(parts[i]);
  }
  if (!parts.empty() && !dates.empty()) out.append(",@f").append(dates);
  return out;
}

void CAuthorityConverter::AddPersonalNameHeading() {
  if (Type() != "p") return;
  std::string_view heading = Group("HDNG");
  if (heading == kEnd) return;
  std::string_view display = ItemOf(heading, "HDNGD=");
  if (display == kEnd) return;
  Add("200", std::string(" 1@7").append(ScriptOf(display)).append(FormatHeadingName(display)));
}

void CAuthorityConverter::AddCorporateNameHeading() {
  CRecordText rt(state_);
  std::string field(CorporateIndicators());
  if (field.empty()) return;
  field.append("@7").append(kScriptCjk);
  // The name goes in without a test: a missing one leaves "_END_", which the
  // host reports.
  field.append("@a").append(ItemOf(Group("HDNG"), "HDNGD="));
  std::string_view numbering = ItemOf(Group("PTBL"), "PTBNO=");
  field = rt.SplitAtPunctuation(field, numbering, "@b", "", "", ",", 2);
  std::string part = rt.GetPunctuationPart(numbering, ".", MarkSide::kAfter);
  if (part != kEnd) {
    field = rt.SplitAtPunctuation(field, part, "@c", "", "@c", "||", 2);
    field = rt.SplitAtPunctuation(field, part, "", "@d", "", ";", 2);
  }
  std::string_view date = Item("DATE=");
  if (date != kEnd) field.append("@f(").append(date).append(")");
  Add("210", field);
}

void CAuthorityConverter::AddTitleHeading() {
  if (DatabaseName() != "TITLE") return;
  std::string_view heading = ItemOf(Group("HDNG"), "HDNG=");
  if (heading == kEnd) return;
  Add("230", std::string("  @7").append(kScriptCjk).append("@a").append(heading).append("@mjpn"));
}

void CAuthorityConverter::AddSeriesTitleHeading() {
  CRecordText rt(state_);
  if (DatabaseName() != "BOOK") return;
  std::string_view series = Group("PTBL");
  std::string field;
  std::string_view title = ItemOf(series, "PTBTR=");
  if (title != kEnd) {
    field.assign("  @7").append(kScriptCjk);
    field = rt.SplitAtPunctuation(field, title, "@a", "", "", "/", 2);
  }
  std::string_view numbering = ItemOf(series, "PTBNO=");
  if (numbering != kEnd) {
    field = rt.SplitAtPunctuation(field, numbering, "@h", "", "", ".", 2);
    std::string part = rt.GetPunctuationPart(numbering, ".", MarkSide::kAfter);
    if (part != kEnd) field = rt.SplitAtPunctuation(field, part, "@i", "", "@i", "||", 2);
  }
  field.append("@mjpn");
  Add("230", field);
}

}  // namespace convert
