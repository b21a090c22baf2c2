// The note and linking fields: general notes (300), the contents note (327),
// the links to earlier and later titles (430 ... 444, 520), the series link
// (410) and the issued-with links (423). A linking field embeds whole fields
// of the linked record as "@1" + tag + indicators + subfields.
#include <algorithm>
#include <array>
#include <utility>

#include "convert/builders/series_converter.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"

namespace convert {
namespace {

// The tag of a <BHNT> link by its kind; an unknown kind has none.
std::string_view LinkTagOf(std::string_view kind) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTags = {{
      {"CF", "430"}, {"CS", "440"}, {"SF", "431"}, {"SS", "441"},
      {"AF", "434"}, {"AS", "444"}, {"?F", "520"}}};
  for (const auto& [k, tag] : kTags) {
    if (k == kind) return tag;
  }
  return {};
}

bool HasDoubleByte(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// The first $a of a name field with its commas removed.
std::string NameOf(const CRecordText& rt, std::string_view field) {
  return gbk::ReplaceAll(rt.GetSubfield(field, "@a", SubfieldStop::kAnyMark, 0), ",", "");
}

}  // namespace

void CSeriesConverter::AddGeneralNotes() {
  CRecordText rt(state_);
  for (std::string_view note : Items(state_, "NOTE=")) {
    rt.InsertField("300", std::string("  @a").append(note), FieldPlace::kLastOfTag);
  }
}

void CSeriesConverter::AddContentsNote() {
  CRecordText rt(state_);
  std::string text = "1 ";
  for (std::string_view group : Groups(state_, "<CW>", "</CW>")) {
    std::string_view title = FirstItem(state_, group, "CWT=");
    if (title != kEnd) text.append("@a").append(title);
    std::string_view authors = FirstItem(state_, group, "CWA=");
    if (authors != kEnd)
      text.append(" / ").append(authors).append(".");
    else
      text.append(" ;");
  }
  // Volume designations in Chinese or Japanese characters name parts of the
  // serial; those of single-byte characters are numbers only.
  for (std::string_view group : Groups(state_, "<VOLG>", "</VOLG>")) {
    std::string_view volume = FirstItem(state_, group, "VOL=");
    if (volume != kEnd && HasDoubleByte(volume)) text.append("@a").append(volume).append(" ;");
  }
  if (text.ends_with(" ;")) text.resize(text.size() - 2);
  if (text.ends_with(".")) text.pop_back();
  if (text.size() <= 2) return;
  rt.InsertField("327", text, FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddSerialLinks() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<BHNT>", "</BHNT>")) {
    // A group of no known kind has no tag to go under.
    const std::string_view tag = LinkTagOf(FirstItem(state_, group, "BHK="));
    if (tag.empty()) continue;
    std::string_view id = FirstItem(state_, group, "BHBID=");
    if (id == kEnd) continue;
    std::string text = std::string(" 1@1035  @a(NII)").append(id);
    const std::string_view titleItem = FirstItem(state_, group, "BHTR=");
    if (titleItem != kEnd) {
      PunctuatedText title(rt, titleItem);
      title.ReplaceItems(" . ", "@i").ReplaceItems(" / ", "@f");
      text.append("@12001 @a").append(title.View());
    }
    rt.InsertField(tag, text, FieldPlace::kLastOfTag);
  }
}

void CSeriesConverter::AddSeriesLink() {
  CRecordText rt(state_);
  const std::string_view series = FirstField(state_.outputRecord, "225");
  if (series.empty()) return;
  rt.InsertField("410", Joined(" 0@12001 ", series.substr(std::min<size_t>(2, series.size()))),
                 FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddIssuedWithLinks() {
  CRecordText rt(state_);
  const std::string& record = state_.outputRecord;
  const std::string_view title = FirstField(record, "200");
  // Without a second title proper or a further work there is nothing to
  // link: a byte search that finds no such mark spares the subfield reads.
  auto holds = [&title](std::string_view mark, size_t count) {
    size_t found = 0;
    for (size_t at = title.find(mark); at != std::string_view::npos; at = title.find(mark, at + 1))
      if (++found == count) return true;
    return false;
  };
  if (!holds("@a", 2) && !holds("@c", 1)) return;
  const std::vector<std::string> titles = rt.GetSubfields(title, "@a", SubfieldStop::kAnyMark);
  const std::vector<std::string> parts = rt.GetSubfields(title, "@c", SubfieldStop::kSameMark);
  // A title of one work makes no link, and then the name fields are not read.
  const bool furtherTitles = titles.size() > 1 && !titles[1].empty();
  const bool furtherWorks = !parts.empty() && !parts[0].empty();
  if (!furtherTitles && !furtherWorks) return;

  // Only 423 fields go in from here on: the name fields are read once.
  static constexpr std::array<std::string_view, 4> kNameTags = {"701", "702", "711", "712"};
  std::array<std::vector<std::string>, kNameTags.size()> nameFields;
  for (size_t t = 0; t < kNameTags.size(); ++t) nameFields[t] = rt.GetFields(record, kNameTags[t]);
  const std::string person = nameFields[0].empty() ? std::string() : nameFields[0].front();
  const std::string body = nameFields[2].empty() ? std::string() : nameFields[2].front();

  // The links go in together, behind each other.
  std::vector<std::string> links;
  // Further titles proper, each with the first author.
  // The first author's part of each of these links, made once.
  std::string author;
  if (!person.empty())
    author.append("@1701 0@a").append(NameOf(rt, person));
  else if (!body.empty())
    author.append("@1711 0@a").append(NameOf(rt, body));
  for (size_t n = 1; n < titles.size() && !titles[n].empty(); ++n) {
    std::string text;
    text.reserve(11 + titles[n].size() + author.size());
    text.append(" 0@12001 @a").append(titles[n]).append(author);
    links.push_back(std::move(text));
  }

  // Titles of further works, each with the name fields its statement of
  // responsibility begins with; the first tag that matches ends the search.
  // The name of each name field (up to the first empty one), made once for
  // all the works.
  std::array<std::vector<std::string>, kNameTags.size()> names;
  if (!parts.empty() && !parts[0].empty()) {
    for (size_t t = 0; t < kNameTags.size(); ++t) {
      for (const std::string& field : nameFields[t]) {
        if (field.empty()) break;
        names[t].push_back(NameOf(rt, field));
      }
    }
  }
  for (size_t p = 0; p < parts.size() && !parts[p].empty(); ++p) {
    const std::string_view part = parts[p];
    // The work's title: the part up to its first subfield mark.
    const size_t mark = gbk::Find(part, "@");
    std::string text = " 0@12001 @a";
    text.append(part.substr(0, mark));
    std::string responsibility = rt.GetSubfield(part, "@f", SubfieldStop::kAnyMark, 0);
    responsibility = gbk::ReplaceAll(gbk::ReplaceAll(responsibility, "[", ""), "]", "");
    for (size_t t = 0; t < kNameTags.size(); ++t) {
      const std::string_view tag = kNameTags[t];
      bool matched = false;
      for (size_t f = 0; f < names[t].size(); ++f) {
        const std::string& name = names[t][f];
        // An empty name would begin every statement.
        if (name.empty() || !responsibility.starts_with(name)) continue;
        text.append("@1").append(tag).append(nameFields[t][f].substr(0, 2)).append("@a").append(name);
        matched = true;
      }
      if (matched) break;
    }
    links.push_back(std::move(text));
  }
  rt.InsertFields("423", links, FieldPlace::kLastOfTag);
}

}  // namespace convert
