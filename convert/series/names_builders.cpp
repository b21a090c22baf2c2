// The responsibility collection and the name heading fields 701/702 and
// 711/712: names found in the statements of responsibility are matched
// against the author headings of the <AL> groups, so that the role word that
// followed a heading in a statement becomes that name's role.
#include <algorithm>

#include "common/pieces.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/series/series_converter.h"

namespace convert {
namespace {

std::string Item(const CRecordText& rt, std::string_view text, std::string_view tag, int n = 0) {
  return rt.GetItem(text, kRS, tag, n);
}

std::string TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  return std::string(text.substr(i));
}

// The fillers a role text may begin with ("and others", "etc.", "jointly"),
// each dropped once, in this order, with the blanks behind it.
std::string DropRoleFillers(std::string_view role) {
  std::string t = gbk::Trim(role);
  auto drop = [&t](std::string_view filler, bool trimAfter) {
    if (t.starts_with(filler)) t.erase(0, filler.size());
    if (trimAfter) t = TrimLeft(t);
  };
  drop("[ほか]", true);
  drop("ほか", true);
  drop("等", true);
  drop("共", true);
  drop("合", false);
  return t;
}

// The parts of text cut at ",", each trimmed, up to the first empty one.
std::vector<std::string> CommaParts(std::string_view text) {
  std::vector<std::string> parts;
  for (int n = 0;; ++n) {
    std::string part = gbk::Trim(common::GetCharField(text, ',', n));
    if (part.empty()) break;
    parts.push_back(std::move(part));
  }
  return parts;
}

// Every piece of text cut at a one-byte separator, empty ones included.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t begin = 0;
  for (size_t at; (at = text.find(separator, begin)) != std::string_view::npos; begin = at + 1)
    pieces.emplace_back(text.substr(begin, at - begin));
  pieces.emplace_back(text.substr(begin));
  return pieces;
}

// The running choice between the first tag (701, 711) and the second (702,
// 712): it switches for good at the first change of role.
struct RoleCount {
  std::string previousRole = "____";
  int count = 0;
};

}  // namespace

void CSeriesConverter::AddResponsibleNames(std::string_view text, std::string_view sourceLetter) {
  CRecordText rt(state_);
  for (int n = 0;; ++n) {
    std::string piece = common::GetCharField(text, ',', n);
    if (piece.empty()) break;
    piece = rt.SimplifyCharacters(piece);
    // A piece of nothing but brackets or blanks names nobody; an empty name
    // would match every heading.
    if (piece.empty()) continue;
    if (std::any_of(responsibleNames_.begin(), responsibleNames_.end(),
                    [&piece](const ResponsibleName& n) { return n.name == piece; }))
      continue;
    responsibleNames_.push_back({std::move(piece), "", std::string(sourceLetter)});
  }
}

void CSeriesConverter::CollectResponsibilities() {
  CRecordText rt(state_);
  responsibleNames_.clear();

  auto collect = [&](std::string_view field, std::string_view mark, std::string_view letter) {
    for (const std::string& value : rt.GetSubfields(field, mark, 1)) {
      if (value.empty()) break;
      AddResponsibleNames(value, letter);
    }
  };
  const std::string title = rt.GetField(state_.outputRecord, "200", 0);
  collect(title, "@f", "f");
  collect(title, "@g", "g");
  const std::string series = rt.GetField(state_.outputRecord, "225", 0);
  collect(series, "@f", "F");
  collect(series, "@g", "G");

  // The authors of a contents work are joined by ";": each one is a name of
  // its own, the first one included.
  for (std::string_view group : Groups(state_, "<CW>", "</CW>")) {
    std::string authors = Item(rt, group, "CWA=");
    if (authors == kEnd) continue;
    // US never stands in a record value, nor as a GBK trail byte.
    for (const std::string& piece : SplitAt(rt.ReplacePunctuation(authors, ";", "\x1F"), '\x1F')) {
      std::string name = gbk::Trim(piece);
      if (!name.empty()) AddResponsibleNames(name, "C");
    }
  }

  // A name that begins with an author heading is that heading; the rest of
  // it is the role word that followed the heading in the statement.
  for (std::string_view group : Groups(state_, "<AL>", "</AL>")) {
    std::string heading = Item(rt, group, "AHDNG=");
    if (heading == kEnd) continue;
    heading = rt.SimplifyCharacters(NormalizeNameForm(heading));
    if (heading.empty()) continue;  // would be a prefix of every name
    for (ResponsibleName& entry : responsibleNames_) {
      if (heading.size() < entry.name.size() && entry.name.starts_with(heading)) {
        entry.role = entry.name.substr(heading.size());
        entry.name = heading;
      }
    }
  }

  // A name without a role word of its own takes the next name's.
  for (size_t i = responsibleNames_.size(); i-- > 1;) {
    std::string& role = responsibleNames_[i - 1].role;
    if (role.empty()) role = responsibleNames_[i].role;
  }

  for (ResponsibleName& entry : responsibleNames_) {
    if (entry.role.empty()) continue;
    std::string t = DropRoleFillers(entry.role);
    if (t != entry.role) entry.role = std::move(t);
  }
}

std::string CSeriesConverter::NormalizeNameForm(std::string_view heading) const {
  CRecordText rt(state_);
  const bool cjk = rt.HasCjkCharacter(heading);
  std::string text = gbk::ReplaceAll(heading, "(", ",");
  text = gbk::ReplaceAll(text, ")", "");
  return JoinNameParts(text, cjk);
}

std::string CSeriesConverter::JoinNameParts(std::string_view text, bool cjk) const {
  CRecordText rt(state_);
  const std::vector<std::string> parts = CommaParts(text);
  if (parts.empty()) return {};
  const std::string_view gap = cjk ? "" : " ";
  std::string result = parts[0];
  for (size_t i = 1; i + 1 < parts.size(); ++i) result.append(gap).append(parts[i]);
  if (parts.size() >= 2 && !rt.IsDateOnly(parts.back())) result.append(gap).append(parts.back());
  return result;
}

std::string CSeriesConverter::FormatPersonalHeading(std::string_view nameIn,
                                                    std::string_view groupText) const {
  CRecordText rt(state_);
  std::string name(nameIn);
  const bool cjk = rt.HasCjkCharacter(name);
  std::string text;
  if (cjk) {
    text = " 0@a";
    name = gbk::ReplaceAll(name, ".", ",");
  } else {
    text = " 1@a";
  }

  std::string title, dates;
  std::string qualifier = rt.GetBetween(name, "(", ")", 0);
  if (qualifier != kEnd) {
    // A birth year written with "生" becomes an open date.
    if (qualifier.size() > 5 && qualifier.compare(4, 2, "生") == 0 &&
        gbk::AlignToBoundary(qualifier, 4) == 4) {
      qualifier[4] = '-';
      qualifier[5] = ' ';
    }
    for (size_t i = 0; i < qualifier.size(); ++i) {
      if (static_cast<unsigned char>(qualifier[i]) >= 0x80) {
        title = qualifier.substr(i);
        qualifier.erase(i);
        break;
      }
    }
    while (!qualifier.empty() && (qualifier.back() == ' ' || qualifier.back() == '\t'))
      qualifier.pop_back();
    if (rt.IsDateOnly(qualifier)) {
      dates = qualifier;
      if (size_t open = gbk::Find(name, "("); open != gbk::npos) name.erase(open);
    }
  }

  std::vector<std::string> parts = CommaParts(name);
  if (parts.size() >= 2 && rt.IsDateOnly(parts.back())) {
    dates = parts.back();
    parts.pop_back();
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0 && !cjk) text.append(i == 1 ? ",@b" : ", ");
    text.append(parts[i]);
  }
  if (!title.empty()) text.append("@c(").append(title).append(")");
  if (!dates.empty()) {
    text.append(",@f").append(dates);
  } else {
    // An empty DATE= item gives no date: an empty $f would say nothing.
    std::string date = Item(rt, groupText, "DATE=");
    if (date != kEnd && !date.empty()) text.append(",@f").append(date);
  }
  // A fuller form of the forenames in parentheses becomes $g.
  if (gbk::Contains(text, "@b")) {
    text = gbk::ReplaceAll(text, " (", "@g");
    text = gbk::ReplaceAll(text, ")", "");
  }
  return text;
}

namespace {

// Steps 3 and 4 of both name builders: the authority id, then the role from
// AF= or from the responsibility lists, which also moves the running count.
struct NameRole {
  const std::vector<ResponsibleName>& names;

  void Apply(const CRecordText& rt, std::string_view group, const std::string& simplifiedName,
             std::string& fieldText, RoleCount& state) const {
    std::string aid = Item(rt, group, "AID=");
    if (aid != kEnd) fieldText = rt.InsertSubfield(fieldText, "@3", aid, 2);
    std::string af = Item(rt, group, "AF=");
    if (af != kEnd) {
      fieldText = rt.InsertSubfield(fieldText, "@4", af, 2);
      if (af != state.previousRole) {
        state.previousRole = af;
        ++state.count;
      }
      return;
    }
    auto found = std::find_if(names.begin(), names.end(), [&](const ResponsibleName& n) {
      return n.name == simplifiedName;
    });
    if (found == names.end()) {
      if (!state.previousRole.empty()) {
        state.previousRole.clear();
        ++state.count;
      }
      return;
    }
    const std::string& role = found->role;
    if (!role.empty()) fieldText = rt.InsertSubfield(fieldText, "@4", role, 2);
    if (role != state.previousRole) {
      state.previousRole = role;
      ++state.count;
      // A person first named in a later statement is not of primary
      // responsibility.
      if (found->sourceLetter != "f" && state.count < 2) state.count = 2;
    }
  }
};

}  // namespace

void CSeriesConverter::AddPersonalNameEntries() {
  CRecordText rt(state_);
  const NameRole roles{responsibleNames_};
  RoleCount running;
  for (std::string_view group : Groups(state_, "<AL>", "</AL>")) {
    std::string type = Item(rt, group, "TYPE=");
    if (type != kEnd && type != "p") continue;
    // Without a heading the group names nobody: no field, no warning.
    std::string heading = Item(rt, group, "AHDNG=");
    if (heading == kEnd) continue;
    const std::string nameForm = NormalizeNameForm(heading);
    const std::string simplified = rt.SimplifyCharacters(nameForm);
    std::string fieldText = FormatPersonalHeading(rt.NormalizeBlanks(heading), group);
    roles.Apply(rt, group, simplified, fieldText, running);
    std::string reading = Item(rt, group, "AHDNGR=");
    if (reading != kEnd)
      fieldText = rt.InsertSubfield(fieldText, "@A", rt.ReplacePunctuation(reading, ",", " "), 2);
    rt.InsertField(running.count <= 1 ? "701" : "702", fieldText, 0);
    state_.conversionWarnings.append(AddedNameWarning(nameForm)).push_back(kESC);
  }
}

void CSeriesConverter::AddCorporateNameEntries() {
  CRecordText rt(state_);
  const NameRole roles{responsibleNames_};
  RoleCount running;
  for (std::string_view group : Groups(state_, "<AL>", "</AL>")) {
    std::string type = Item(rt, group, "TYPE=");
    if (type != "c" && type != "m") continue;
    std::string heading = Item(rt, group, "AHDNG=");
    if (heading == kEnd) continue;
    const std::string nameForm = NormalizeNameForm(heading);
    const std::string simplified = rt.SimplifyCharacters(nameForm);
    std::string fieldText = rt.InsertSubfield("02", "@a", heading, 2);
    std::string reading = Item(rt, group, "AHDNGR=");
    if (reading != kEnd) fieldText = rt.InsertSubfield(fieldText, "@A", reading, 2);
    roles.Apply(rt, group, simplified, fieldText, running);
    rt.InsertField(running.count <= 1 ? "711" : "712", fieldText, 0);
    state_.conversionWarnings.append(AddedNameWarning(nameForm)).push_back(kESC);
  }
}

}  // namespace convert
