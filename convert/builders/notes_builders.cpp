// The note and linking fields: general notes (300), the contents note (327),
// the links to earlier and later titles (430 ... 444, 520), the series link
// (410) and the issued-with links (423). A linking field embeds whole fields
// of the linked record as "@1" + tag + indicators + subfields.
#include <algorithm>
#include <array>
#include <utility>

#include "convert/builders/joined_view.h"
#include "convert/builders/series_converter.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/engine/subfield_reader.h"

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
    rt.InsertField("300", JoinedView("  @a", note), FieldPlace::kLastOfTag);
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
  rt.InsertField("410",
                 JoinedView(" 0@12001 ", series.substr(std::min<size_t>(2, series.size()))),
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
  // The titles and parts are read in place: the record does not change
  // until the links go in at the end.
  SubfieldReader titles(title, "@a", SubfieldStop::kAnyMark),
      parts(title, "@c", SubfieldStop::kSameMark);
  std::string_view titleValue, part;
  // A title of one work makes no link, and then the name fields are not read.
  const bool furtherTitles =
      titles.Next(titleValue) && titles.Next(titleValue) && !titleValue.empty();
  const bool furtherWorks = parts.Next(part) && !part.empty();
  if (!furtherTitles && !furtherWorks) return;

  // Only 423 fields go in from here on: the name fields are read once.
  static constexpr std::array<std::string_view, 4> kNameTags = {"701", "702", "711", "712"};
  // GetFields of each name tag, in one walk over the record's fields (RS is
  // never a trail byte, so each RS opens a field).
  std::array<std::vector<std::string>, kNameTags.size()> nameFields;
  constexpr size_t kLeaderLength = 24;
  const std::string_view fields(record);
  for (size_t rs = fields.find(kRS, kLeaderLength); rs != std::string_view::npos;) {
    const size_t next = fields.find(kRS, rs + 1);
    for (size_t t = 0; t < kNameTags.size(); ++t) {
      if (fields.substr(rs + 1, 3) != kNameTags[t]) continue;
      const size_t begin = rs + 4;
      nameFields[t].emplace_back(fields.substr(begin, next == std::string_view::npos ? next : next - begin));
      break;
    }
    rs = next;
  }
  const std::string person = nameFields[0].empty() ? std::string() : nameFields[0].front();
  const std::string body = nameFields[2].empty() ? std::string() : nameFields[2].front();

  // The links go in together, behind each other.
  std::vector<std::string> links;
  // Each link opens the same way: the text keeps that front from link to link.
  constexpr std::string_view kLinkFront = " 0@12001 @a";
  std::string text(kLinkFront);
  // Further titles proper, each with the first author.
  // The first author's part of each of these links, made once.
  std::string author;
  if (!person.empty())
    author.append("@1701 0@a").append(NameOf(rt, person));
  else if (!body.empty())
    author.append("@1711 0@a").append(NameOf(rt, body));
  for (bool more = furtherTitles; more; more = titles.Next(titleValue) && !titleValue.empty()) {
    text.resize(kLinkFront.size());
    text.append(titleValue).append(author);
    links.push_back(text);
  }

  // Titles of further works, each with the name fields its statement of
  // responsibility begins with; the first tag that matches ends the search.
  // The name of each name field (up to the first empty one), made once for
  // all the works.
  std::array<std::vector<std::string>, kNameTags.size()> names;
  bool anyName = false;
  if (furtherWorks) {
    for (size_t t = 0; t < kNameTags.size(); ++t) {
      for (const std::string& field : nameFields[t]) {
        if (field.empty()) break;
        names[t].push_back(NameOf(rt, field));
        anyName = anyName || !names[t].back().empty();
      }
    }
  }
  for (bool more = furtherWorks; more; more = parts.Next(part) && !part.empty()) {
    // The work's title: the part up to its first subfield mark, the first
    // "@" that begins a character (as gbk::Find finds it); the title is a
    // few characters, so it is walked in place.
    size_t mark = 0;
    while (mark < part.size() && part[mark] != '@') mark += common::CharLength(part, mark);
    text.resize(kLinkFront.size());
    text.append(part.substr(0, mark));
    // An empty name begins no statement: without a name there is nothing
    // to look for.
    if (anyName) {
      // The statement of responsibility without its brackets; read in
      // place where it holds none.
      std::string_view responsibility;
      SubfieldReader(part, "@f", SubfieldStop::kAnyMark).Next(responsibility);
      std::string unbracketed;
      if (responsibility.find_first_of("[]") != std::string_view::npos) {
        unbracketed = gbk::ReplaceAll(gbk::ReplaceAll(responsibility, "[", ""), "]", "");
        responsibility = unbracketed;
      }
      for (size_t t = 0; t < kNameTags.size(); ++t) {
        const std::string_view tag = kNameTags[t];
        bool matched = false;
        for (size_t f = 0; f < names[t].size(); ++f) {
          const std::string& name = names[t][f];
          // The first byte is compared in place before the call.
          if (name.empty() || responsibility.empty() || responsibility[0] != name[0] ||
              !responsibility.starts_with(name))
            continue;
          text.append("@1").append(tag).append(nameFields[t][f].substr(0, 2)).append("@a").append(name);
          matched = true;
        }
        if (matched) break;
      }
    }
    links.push_back(text);
  }
  rt.InsertFields("423", links, FieldPlace::kLastOfTag);
}

}  // namespace convert
