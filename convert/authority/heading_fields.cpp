// The heading block: 200 for a person, 210 for a corporate body or a
// meeting, 230 for a uniform title or the series of a book record; and the
// name formatting that the 200 and 400 builders share.
#include "convert/authority/authority_converter.h"
#include "convert/engine/gbk_search.h"

namespace convert {
namespace {

// Calls visit for the parts of the name cut at its "," bytes (a comma is
// never a GBK trail byte); a blank right behind a comma is skipped; parts are
// not trimmed; an empty last part is no part. The parts are views into name.
template <typename Visit>
void ForEachCommaPart(std::string_view name, Visit visit) {
  size_t begin = 0;
  for (size_t comma = name.find(','); comma != std::string_view::npos;
       comma = name.find(',', begin)) {
    visit(name.substr(begin, comma - begin));
    begin = comma + 1;
    if (begin < name.size() && name[begin] == ' ') ++begin;
  }
  if (begin < name.size()) visit(name.substr(begin));
}

}  // namespace

std::string CAuthorityConverter::FormatHeadingName(std::string_view name) const {
  std::string out;
  AppendHeadingName(out, name);
  return out;
}

void CAuthorityConverter::AppendHeadingName(std::string& out, std::string_view name) const {
  CRecordText rt(state_);
  // The name is read in place; only a name with text behind its moving dates
  // is made anew.
  std::string_view rest = name;
  std::string moved;
  std::string_view dates;
  // The text between the first "(" and the next ")" (or the end), as
  // GetBetween(name, "(", ")", 0) answers it; "(" is never a trail byte.
  const size_t open = gbk::Find(name, "(");
  const size_t close = open == gbk::npos ? gbk::npos : gbk::Find(name, ")", open + 1);
  std::string_view qualifier = kEnd;
  if (open != gbk::npos) {
    const size_t end = close == gbk::npos ? name.size() : close;
    qualifier = open + 1 < end ? name.substr(open + 1, end - open - 1) : std::string_view();
  }
  if (qualifier != kEnd && rt.IsDateOnly(qualifier)) {
    dates = qualifier;
    // The name with that "(" ... ")" moved to the end, up to its first "(":
    // the text in front of it and the text behind it up to a "(".
    std::string_view behind = name.substr(close == gbk::npos ? name.size() : close + 1);
    behind = behind.substr(0, behind.find('('));
    rest = name.substr(0, open);
    if (!behind.empty()) rest = moved.assign(rest).append(behind);
  }
  // The last part is the dates when the qualifier gave none.
  size_t count = 0;
  std::string_view last;
  ForEachCommaPart(rest, [&](std::string_view part) {
    ++count;
    last = part;
  });
  const bool lastIsDates = count > 1 && dates.empty() && rt.IsDateOnly(last);
  const size_t shown = lastIsDates ? count - 1 : count;
  out.append("@a");
  size_t i = 0;
  ForEachCommaPart(rest, [&](std::string_view part) {
    if (i < shown) {
      if (i > 0) out.append(",@b");
      out.append(part);
    }
    ++i;
  });
  const std::string_view shownDates = lastIsDates ? last : dates;
  if (shown > 0 && !shownDates.empty()) out.append(",@f").append(shownDates);
}

void CAuthorityConverter::AddPersonalNameHeading() {
  if (Type() != "p") return;
  std::string_view heading = Group("HDNG");
  if (heading == kEnd) return;
  std::string_view display = ItemOf(heading, "HDNGD=");
  if (display == kEnd) return;
  const size_t open = OpenField("200");
  state_.outputRecord.append(" 1@7").append(ScriptOf(display));
  AppendHeadingName(state_.outputRecord, display);
  CloseField(open, "200");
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
  AddJoined("230", "  @7", kScriptCjk, "@a", heading, "@mjpn");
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
