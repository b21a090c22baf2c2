// The responsibility collection and the name heading fields 701/702 and
// 711/712: names found in the statements of responsibility are matched
// against the author headings of the <AL> groups, so that the role word that
// followed a heading in a statement becomes that name's role.
#include <algorithm>

#include "convert/builders/series_converter.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "platform/text/byte_blocks.h"

namespace convert {
namespace {

// GetItem(text, RS, tag, 0) as a view into the text (kEnd when absent), for
// the small group texts the name builders read several items of.
std::string_view ItemOf(std::string_view text, std::string_view tag) {
  const ItemRange items(text, tag);
  const auto first = items.begin();
  return first == items.end() ? kEnd : *first;
}

// The items of an <AL> group, found in one walk over the group's items
// instead of one search per tag.
AuthorGroupItems ReadAuthorItems(std::string_view group) {
  AuthorGroupItems items{group, kEnd, kEnd, kEnd, kEnd, kEnd};
  // The first item of a tag counts, whatever it holds.
  unsigned found = 0;
  auto take = [&found](std::string_view item, std::string_view tag, unsigned bit,
                       std::string_view& value) {
    if (!item.starts_with(tag)) return false;
    if (!(found & bit)) value = item.substr(tag.size());
    found |= bit;
    return true;
  };
  // Every item begins behind an RS, which is never a trail byte; no tag is
  // the beginning of another, so an item is of one tag at most. All but
  // TYPE= begin with "A".
  auto read = [&](std::string_view item) {
    if (item.starts_with('A')) {
      take(item, "AHDNG=", 2, items.heading) || take(item, "AHDNGR=", 4, items.reading) ||
          take(item, "AID=", 8, items.aid) || take(item, "AF=", 16, items.af);
    } else {
      take(item, "TYPE=", 1, items.type);
    }
  };
  // The items are short: the RS bytes are found sixteen at a time from a
  // mask, each item read once the RS behind it is found.
  const char* const data = group.data();
  const size_t size = group.size();
  size_t open = std::string_view::npos;  // the RS in front of the item being read
  auto endItem = [&](size_t rs) {
    if (open != std::string_view::npos) read(group.substr(open + 1, rs - (open + 1)));
    open = rs;
  };
  size_t i = 0;
  for (; i + text::kByteBlock <= size; i += text::kByteBlock) {
    for (unsigned mask = text::BytesEqual(data + i, kRS); mask != 0; mask &= mask - 1)
      endItem(i + static_cast<size_t>(__builtin_ctz(mask)));
  }
  for (; i < size; ++i)
    if (data[i] == kRS) endItem(i);
  if (open != std::string_view::npos) read(group.substr(open + 1));
  return items;
}

// Blanks and white space (space, TAB, CR, LF, VT, FF) off the front, or off
// both ends, as views: the name work trims many short pieces.
std::string_view TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  return text.substr(i);
}

std::string_view TrimBoth(std::string_view text) {
  text = TrimLeft(text);
  size_t e = text.size();
  while (e > 0 && (text[e - 1] == ' ' || (text[e - 1] >= '\t' && text[e - 1] <= '\r'))) --e;
  return text.substr(0, e);
}

// The fillers a role text may begin with ("and others", "etc.", "jointly"),
// each dropped once, in this order, with the blanks behind it.
std::string_view DropRoleFillers(std::string_view role) {
  std::string_view t = TrimBoth(role);
  auto drop = [&t](std::string_view filler, bool trimAfter) {
    if (t.starts_with(filler)) t.remove_prefix(filler.size());
    if (trimAfter) t = TrimLeft(t);
  };
  drop("[ほか]", true);
  drop("ほか", true);
  drop("等", true);
  drop("共", true);
  drop("合", false);
  return t;
}

// The parts of a text cut at ",", each trimmed, up to the first empty one,
// as views into the text. "," is below 0x40, never a trail byte, so a plain
// byte search finds it only where a character begins.
class CommaParts {
 public:
  explicit CommaParts(std::string_view text) : rest_(text) {}

  bool Next(std::string_view& part) {
    if (done_) return false;
    const size_t at = rest_.find(',');
    part = TrimBoth(rest_.substr(0, at));
    if (at == std::string_view::npos)
      done_ = true;
    else
      rest_.remove_prefix(at + 1);
    if (part.empty()) done_ = true;
    return !part.empty();
  }

 private:
  std::string_view rest_;
  bool done_ = false;
};

// FirstField(record, "200") and FirstField(record, "225") from one walk over
// the fields, which ends once both are found. RS is never a trail byte, so
// every RS behind the leader opens a field; the walk goes from one RS with
// a "2" behind it to the next, the only fields it wants.
void TitleAndSeriesFields(std::string_view record, std::string_view& title,
                          std::string_view& series) {
  constexpr size_t kLeaderLength = 24;
  title = series = {};
  bool titleFound = false, seriesFound = false;
  // The field opened by the RS at at, taken if wanted; true once both are.
  auto take = [&](size_t at) {
    const std::string_view tag = record.substr(at + 1, 3);
    std::string_view* field = nullptr;
    if (!titleFound && tag == "200") {
      titleFound = true;
      field = &title;
    } else if (!seriesFound && tag == "225") {
      seriesFound = true;
      field = &series;
    }
    if (!field) return false;
    const size_t begin = at + 4, end = record.find(kRS, begin);
    *field = record.substr(begin, end == std::string_view::npos ? end : end - begin);
    return titleFound && seriesFound;
  };
  constexpr std::string_view kTwoHundreds = "\x1E" "2";
  for (size_t at = gbk::FindBytes(record, kTwoHundreds, kLeaderLength); at != gbk::npos;
       at = gbk::FindBytes(record, kTwoHundreds, at + 1)) {
    if (take(at)) return;
  }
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
  // The pieces at ",", up to the first empty one; "," is below 0x40, so a
  // byte search finds it only where a character begins.
  std::string_view rest = text;
  for (bool last = false; !last;) {
    const size_t at = rest.find(',');
    last = at == std::string_view::npos;
    const std::string_view raw = rest.substr(0, at);
    if (!last) rest.remove_prefix(at + 1);
    if (raw.empty()) break;
    std::string piece = rt.SimplifyCharacters(raw);
    // A piece of nothing but brackets or blanks names nobody; an empty name
    // would match every heading.
    if (piece.empty()) continue;
    if (std::any_of(responsibleNames_.begin(), responsibleNames_.end(),
                    [&piece](const ResponsibleName& n) { return n.name == piece; }))
      continue;
    // Records mostly name a few people: room for them at the first.
    if (responsibleNames_.capacity() == 0) responsibleNames_.reserve(8);
    responsibleNames_.push_back({std::move(piece), "", std::string(sourceLetter)});
  }
}

const std::vector<AuthorGroupItems>& CSeriesConverter::AuthorGroups() {
  const std::string& record = state_.workRecord;
  if (authorGroupsRead_ &&
      (recordFixed_ || (authorGroupsData_ == record.data() && authorGroupsRecord_ == record)))
    return authorGroups_;
  authorGroups_.clear();
  // The forms kept are of the headings read before.
  headingForms_.clear();
  headingFormsIndex_.clear();
  for (std::string_view group : Groups(state_, "<AL>", "</AL>")) {
    if (authorGroups_.capacity() == 0) authorGroups_.reserve(4);  // records mostly name a few
    authorGroups_.push_back(ReadAuthorItems(group));
  }
  if (!recordFixed_) authorGroupsRecord_.assign(record);
  authorGroupsData_ = record.data();
  authorGroupsRead_ = true;
  return authorGroups_;
}

namespace {

// A few headings are looked for one by one; beyond that, by an index.
constexpr size_t kHeadingFormsScanned = 8;

std::string HeadingFormsKey(std::string_view heading, bool variantTableBuilt) {
  std::string key(heading);
  key.push_back(variantTableBuilt ? '1' : '0');
  return key;
}

}  // namespace

const CSeriesConverter::HeadingForms& CSeriesConverter::FormsOf(std::string_view heading) {
  const bool built = state_.variantTableBuilt;
  if (headingForms_.size() <= kHeadingFormsScanned) {
    for (const HeadingForms& forms : headingForms_) {
      if (forms.heading == heading && forms.variantTableBuilt == built) return forms;
    }
  } else {
    const auto hit = headingFormsIndex_.find(HeadingFormsKey(heading, built));
    if (hit != headingFormsIndex_.end()) return headingForms_[hit->second];
  }
  CRecordText rt(state_);
  if (headingForms_.capacity() == 0) headingForms_.reserve(8);  // as for the names
  HeadingForms& forms = headingForms_.emplace_back(heading, built, NormalizeNameForm(heading));
  forms.simplified = rt.SimplifyCharacters(forms.nameForm);
  if (headingForms_.size() == kHeadingFormsScanned + 1) {
    for (size_t i = 0; i < headingForms_.size(); ++i)
      headingFormsIndex_.emplace(
          HeadingFormsKey(headingForms_[i].heading, headingForms_[i].variantTableBuilt), i);
  } else if (headingForms_.size() > kHeadingFormsScanned + 1) {
    headingFormsIndex_.emplace(HeadingFormsKey(heading, built), headingForms_.size() - 1);
  }
  return headingForms_.back();
}

void CSeriesConverter::CollectResponsibilities() {
  CRecordText rt(state_);
  responsibleNames_.clear();
  headingForms_.clear();  // a new record's headings
  headingFormsIndex_.clear();

  // The subfields "mark" of a field, each to the next "@", as GetSubfields
  // (field, mark, 1) finds them, read in place up to the first empty one.
  auto collect = [&](std::string_view field, std::string_view mark, std::string_view letter) {
    for (size_t p = gbk::Find(field, mark, gbk::AlignToBoundary(field, 2)); p != gbk::npos;
         p = gbk::Find(field, mark, p + mark.size())) {
      const size_t begin = p + mark.size();
      const size_t end = gbk::Find(field, "@", begin);
      const std::string_view value =
          field.substr(begin, end == gbk::npos ? std::string_view::npos : end - begin);
      if (value.empty()) break;
      AddResponsibleNames(value, letter);
    }
  };
  // Views into the output record: no field goes in while the lists are made.
  std::string_view title, series;
  TitleAndSeriesFields(state_.outputRecord, title, series);
  collect(title, "@f", "f");
  collect(title, "@g", "g");
  collect(series, "@f", "F");
  collect(series, "@g", "G");

  // The authors of a contents work are joined by ";": each one is a name of
  // its own, the first one included.
  for (std::string_view group : Groups(state_, "<CW>", "</CW>")) {
    std::string_view authors = ItemOf(group, "CWA=");
    if (authors == kEnd) continue;
    // US never stands in a record value, nor as a GBK trail byte.
    std::string_view rest = rt.ReplacedPunctuationView(authors, ";", "\x1F", scratch_[0]);
    for (bool last = false; !last;) {
      const size_t at = rest.find('\x1F');
      last = at == std::string_view::npos;
      std::string_view name = TrimBoth(rest.substr(0, at));
      if (!last) rest.remove_prefix(at + 1);
      if (!name.empty()) AddResponsibleNames(name, "C");
    }
  }

  // A name that begins with an author heading is that heading; the rest of
  // it is the role word that followed the heading in the statement.
  for (const AuthorGroupItems& items : AuthorGroups()) {
    const std::string_view heading = items.heading;
    if (heading == kEnd) continue;
    const std::string& simplified = FormsOf(heading).simplified;
    if (simplified.empty()) continue;  // would be a prefix of every name
    for (ResponsibleName& entry : responsibleNames_) {
      if (simplified.size() < entry.name.size() && entry.name.starts_with(simplified)) {
        entry.role.assign(entry.name, simplified.size());
        entry.name.resize(simplified.size());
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
    // The kept text is a stretch of the role itself: it is cut out in place.
    const std::string_view kept = DropRoleFillers(entry.role);
    const size_t begin = static_cast<size_t>(kept.data() - entry.role.data());
    entry.role.erase(begin + kept.size());
    entry.role.erase(0, begin);
  }
}

std::string CSeriesConverter::NormalizeNameForm(std::string_view heading) const {
  CRecordText rt(state_);
  const bool cjk = rt.HasCjkCharacter(heading);
  // "(" becomes "," and ")" goes; both are below 0x40, so every such byte is
  // a character of its own.
  std::string text;
  text.reserve(heading.size());
  for (char c : heading) {
    if (c == '(')
      text.push_back(',');
    else if (c != ')')
      text.push_back(c);
  }
  return JoinNameParts(text, cjk);
}

std::string CSeriesConverter::JoinNameParts(std::string_view text, bool cjk) const {
  CRecordText rt(state_);
  const std::string_view gap = cjk ? "" : " ";
  // The parts are joined as they come; a last part that is only a date is
  // cut off again behind.
  std::string result;
  CommaParts parts(text);
  std::string_view part, last;
  size_t count = 0, beforeLast = 0;
  while (parts.Next(part)) {
    if (count++ > 0) {
      beforeLast = result.size();
      result.append(gap);
    }
    result.append(part);
    last = part;
  }
  if (count >= 2 && rt.IsDateOnly(last)) result.resize(beforeLast);
  return result;
}

std::string CSeriesConverter::FormatPersonalHeading(std::string_view nameIn,
                                                    std::string_view groupText) const {
  CRecordText rt(state_);
  std::string_view name = nameIn;
  const bool cjk = rt.HasCjkCharacter(name);
  // The pieces of the text are the marks put in here, pieces of the name and
  // the date item: unless these hold an "@" or ",@b" goes in, no "@b" can
  // stand in it, and the text need not be searched for one.
  bool mayHoldB = std::find(name.begin(), name.end(), '@') != name.end();
  std::string text;
  // Room for the subfields the builders add from the group's items too.
  text.reserve(name.size() + groupText.size() + 16);
  std::string commas;  // a CJK name with "." in it, "." made ","
  if (cjk) {
    text = " 0@a";
    // "." is below 0x40: every such byte is a character of its own.
    if (name.find('.') != std::string_view::npos) {
      commas.assign(name);
      std::replace(commas.begin(), commas.end(), '.', ',');
      name = commas;
    }
  } else {
    text = " 1@a";
  }

  std::string title, dates;
  // GetBetween(name, "(", ")", 0), read in place: both marks are below
  // 0x40, so every such byte begins a character.
  const size_t open = name.find('(');
  if (open != std::string_view::npos) {
    const size_t begin = open + 1, close = name.find(')', begin);
    std::string qualifier;
    if (begin < name.size() && close > begin)
      qualifier.assign(name.substr(begin, close == std::string_view::npos ? close : close - begin));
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
      dates = std::move(qualifier);
      name = name.substr(0, open);
    }
  }

  // The parts go in as they come; a last part that is only a date is taken
  // out again behind and becomes the dates.
  CommaParts parts(name);
  std::string_view part, last;
  size_t count = 0, beforeLast = 0, bAt = std::string::npos;
  while (parts.Next(part)) {
    if (count > 0) {
      beforeLast = text.size();
      if (!cjk) text.append(count == 1 ? ",@b" : ", ");
      if (!cjk && count == 1) bAt = beforeLast;
    }
    text.append(part);
    last = part;
    ++count;
  }
  if (count >= 2 && rt.IsDateOnly(last)) {
    dates.assign(last);
    text.resize(beforeLast);
  }
  if (bAt < text.size()) mayHoldB = true;  // the ",@b" stays
  if (!title.empty()) text.append("@c(").append(title).append(")");
  if (!dates.empty()) {
    text.append(",@f").append(dates);
  } else {
    // An empty DATE= item gives no date: an empty $f would say nothing.
    std::string_view date = ItemOf(groupText, "DATE=");
    if (date != kEnd && !date.empty()) {
      text.append(",@f").append(date);
      if (std::find(date.begin(), date.end(), '@') != date.end()) mayHoldB = true;
    }
  }
  // A fuller form of the forenames in parentheses becomes $g: " (" becomes
  // "@g" and every ")" goes, in one pass (both marks are below 0x40).
  if (mayHoldB && gbk::Contains(text, "@b")) {
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == '(') {
        text[out++] = '@';
        text[out++] = 'g';
        ++i;
      } else if (text[i] != ')') {
        text[out++] = text[i];
      }
    }
    text.resize(out);
  }
  return text;
}

namespace {

// field = InsertSubfield(field, mark, value, 2) for a digit mark ("@3",
// "@4"), done in place. Digits sort behind every other code, so the subfield
// goes last unless an "@" with a greater digit stands in the field; only
// then is the place looked for.
// Where the caller knows that no "@" of the field is followed by a digit
// (digitless), the search is skipped.
void InsertDigitSubfield(std::string& field, std::string_view mark, std::string_view value,
                         bool digitless) {
  const char digit = mark[1];
  for (size_t at = digitless ? std::string::npos : field.find('@'); at != std::string::npos;
       at = field.find('@', at + 1)) {
    if (at + 1 < field.size() && field[at + 1] > digit && field[at + 1] <= '9') {
      InsertSubfieldIn(field, mark, value, 2);
      return;
    }
  }
  field.append(mark).append(gbk::TrimmedView(value));
}


// Steps 3 and 4 of both name builders: the authority id, then the role from
// AF= or from the responsibility lists, which also moves the running count.
// digitless: no "@" of the field is followed by a digit, nor is one of the
// id's.
struct NameRole {
  const std::vector<ResponsibleName>& names;

  void Apply(const AuthorGroupItems& items, const std::string& simplifiedName,
             std::string& fieldText, RoleCount& state, bool digitless = false) const {
    if (items.aid != kEnd) InsertDigitSubfield(fieldText, "@3", items.aid, digitless);
    const std::string_view af = items.af;
    if (af != kEnd) {
      InsertDigitSubfield(fieldText, "@4", af, digitless);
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
    if (!role.empty()) InsertDigitSubfield(fieldText, "@4", role, digitless);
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
  for (const AuthorGroupItems& items : AuthorGroups()) {
    const std::string_view type = items.type;
    if (type != kEnd && type != "p") continue;
    // Without a heading the group names nobody: no field, no warning.
    const std::string_view heading = items.heading;
    if (heading == kEnd) continue;
    const HeadingForms& forms = FormsOf(heading);
    const std::string& nameForm = forms.nameForm;
    const std::string& simplified = forms.simplified;
    // The blanks are put right in a scratch buffer: FormatPersonalHeading
    // makes the field apart from it, and the reading's buffer is the other.
    std::string fieldText =
        FormatPersonalHeading(rt.NormalizedBlanksView(heading, scratch_[1]), items.group);
    // The field's "@" marks are those FormatPersonalHeading puts in, none
    // with a digit, unless the group's own text (the heading, the date and
    // the id are of it) holds an "@".
    const bool digitless = items.group.find('@') == std::string_view::npos;
    roles.Apply(items, simplified, fieldText, running, digitless);
    const std::string_view reading = items.reading;
    // The reading goes behind $a, inside the field: put in in place (the
    // view is of the scratch buffer, never of the field).
    if (reading != kEnd)
      InsertSubfieldIn(fieldText, "@A", rt.ReplacedPunctuationView(reading, ",", " ", scratch_[0]),
                       2);
    rt.InsertField(running.count <= 1 ? "701" : "702", fieldText, FieldPlace::kLastOfTag);
    AppendAddedNameWarning(state_.conversionWarnings, nameForm);
  }
}

void CSeriesConverter::AddCorporateNameEntries() {
  CRecordText rt(state_);
  const NameRole roles{responsibleNames_};
  RoleCount running;
  for (const AuthorGroupItems& items : AuthorGroups()) {
    const std::string_view type = items.type;
    if (type != "c" && type != "m") continue;
    const std::string_view heading = items.heading;
    if (heading == kEnd) continue;
    const HeadingForms& forms = FormsOf(heading);
    const std::string& nameForm = forms.nameForm;
    const std::string& simplified = forms.simplified;
    std::string fieldText;
    fieldText.reserve(items.group.size() + 8);  // room for what the group's items add
    fieldText.assign("02");
    InsertSubfieldInto(rt, fieldText, "@a", heading);
    const std::string_view reading = items.reading;
    if (reading != kEnd) InsertSubfieldInto(rt, fieldText, "@A", reading);
    roles.Apply(items, simplified, fieldText, running);
    rt.InsertField(running.count <= 1 ? "711" : "712", fieldText, FieldPlace::kLastOfTag);
    AppendAddedNameWarning(state_.conversionWarnings, nameForm);
  }
}

}  // namespace convert
