// The see references (400, 410, 430) and the see-also references (500,
// 510, 530) from the reading, romanised and variant forms of the record.
// Several forms are made twice, with and without a "@7" script subfield;
// RemoveDuplicateFields keeps the first of each pair, so the order of the
// builders and of their steps decides which form stays.
#include "convert/authority/authority_converter.h"
#include "convert/engine/builder_support.h"

namespace convert {

// Writes a person's kana readings as 400 fields: the heading's own with blank indicators, then one
// for each SAF group that has a reading, with " 1". A missing HDNGR= skips only the first step;
// the SAF groups are still read.
void CAuthorityConverter::AddReadingReferences() {
  CRecordText rt(state_);
  if (Type() != "p") return;
  std::string_view reading = ItemOf(Group("HDNG"), "HDNGR=");
  if (Present(reading)) {
    const std::string field = std::string("  @7").append(kScriptReading);
    Add("400", rt.SplitAtPunctuation(field, reading, "@a", ",@b", "@a", ",", 12));
  }
  int n = 0;  // numbered by the group, used or not
  for (std::string_view seeAlso : GroupsOf("SAF")) {
    ++n;
    std::string_view value = ItemOf(seeAlso, "SAFR=");
    if (!Present(value)) continue;
    std::string field = std::string(" 1@7").append(kScriptReading).append("/");
    // The number belongs to the "@7" subfield. If the first and third of three groups have SAFR=,
    // the fields carry "/1" and "/3". The duplicate check cuts the number off together with the
    // script code, so it does not keep two equal readings apart.
    field.append(std::to_string(n));
    Add("400", rt.SplitAtPunctuation(field, value, "@a", "@b", "@a", ",", 12));
  }
}

// Takes the heading's romanised form, then the SF groups, then the SAF groups. The record's DATE=
// goes only behind HDNGVR= and SFVR= forms; SFD= and SFR= names show just the dates
// AppendHeadingName finds in the name itself.
void CAuthorityConverter::AddPersonalReferences() {
  CRecordText rt(state_);
  if (Type() != "p") return;
  const std::string_view date = Item("DATE=");
  // A romanised form gets the record's dates behind it.
  auto romanised = [&](std::string_view value) {
    const std::string field = rt.SplitAtPunctuation(" 1", value, "@a", "@b", "@a", ",", 2);
    if (Present(date))
      AddJoined("400", field, ",@f", date);
    else
      Add("400", field);
  };
  std::string_view heading = Group("HDNG");
  if (Present(heading)) {
    std::string_view value = ItemOf(heading, "HDNGVR=");
    if (Present(value)) romanised(value);
  }
  for (std::string_view seeFrom : GroupsOf("SF")) {
    std::string_view display = ItemOf(seeFrom, "SFD=");
    // The PunctuatedText is a temporary that lives to the end of this statement, so its view is
    // passed on at once; a view kept in a variable would outlive it.
    if (Present(display)) AddHeadingReference(PunctuatedText(rt, display).ReplaceItems("*", "").View());
    std::string_view reading = ItemOf(seeFrom, "SFR=");
    if (Present(reading)) AddHeadingReference(reading);
    std::string_view variant = ItemOf(seeFrom, "SFVR=");
    if (Present(variant)) romanised(variant);
  }
  for (std::string_view seeAlso : GroupsOf("SAF")) {
    // SAFR= is written here without "@7", although AddReadingReferences also writes it with one.
    // Where both splits give the same text, the two fields share a key and only the earlier one
    // stays.
    for (std::string_view tag : {"SAFR=", "SAFVR="}) {
      std::string_view value = ItemOf(seeAlso, tag);
      if (Present(value))
        Add("400", rt.SplitAtPunctuation(" 1", value, "@a", "@b", "@a", ",", 2));
    }
  }
}

// Writes straight into the output record, so name must not point into it and no other field may be
// opened before CloseField. The name "A, B" gives " 1@aA,@bB". An empty name would still give a
// field, " 1@a", which is why the callers test the value first.
void CAuthorityConverter::AddHeadingReference(std::string_view name) {
  const size_t open = OpenField("400");
  state_.outputRecord.append(" 1");
  AppendHeadingName(state_.outputRecord, name);
  CloseField(open, "400");
}

// The indicators double as the type test: they are empty unless the record is a corporate body or
// a meeting. The date follows ",@f" without the parentheses that AddCorporateNameHeading puts
// around it in 210.
void CAuthorityConverter::AddCorporateReadingReference() {
  CRecordText rt(state_);
  std::string_view indicators = CorporateIndicators();
  if (indicators.empty()) return;
  std::string_view reading = ItemOf(Group("HDNG"), "HDNGR=");
  if (!Present(reading)) return;
  std::string field(indicators);
  field.append("@7").append(kScriptReading);
  field = rt.SplitAtPunctuation(field, reading, "@a", "@b", "@a", ",", 12);
  std::string_view date = Item("DATE=");
  if (Present(date))
    AddJoined("410", field, ",@f", date);
  else
    Add("410", field);
}

void CAuthorityConverter::AddCorporateReferences() {
  CRecordText rt(state_);
  if (Type() == "p") return;
  const std::string_view indicators = CorporateIndicators();
  auto add = [&](std::string_view value) {
    Add("410", rt.SplitAtPunctuation(indicators, value, "@a", "@b", "@a", ",", 2));
  };
  std::string_view variant = ItemOf(Group("HDNG"), "HDNGVR=");
  if (Present(variant)) add(variant);
  for (std::string_view seeFrom : GroupsOf("SF")) {
    std::string_view display = ItemOf(seeFrom, "SFD=");
    // Full stops become "@b" before add splits at the comma, so "A.B" under "02" gives "02@aA@bB".
    // The romanised forms skip this step and keep their full stops.
    if (Present(display))
      add(PunctuatedText(rt, display).ReplaceItems("*", "").Replace(".", "@b").View());
    std::string_view reading = ItemOf(seeFrom, "SFR=");
    if (Present(reading)) add(PunctuatedText(rt, reading).Replace(".", "@b").View());
    std::string_view romanised = ItemOf(seeFrom, "SFVR=");
    if (Present(romanised)) add(romanised);
  }
  int readingNumber = 1;
  for (std::string_view seeAlso : GroupsOf("SAF")) {
    std::string_view reading = ItemOf(seeAlso, "SAFR=");
    if (Present(reading)) {
      // Numbered by the readings used, not by the group.
      std::string field(indicators);
      field.append("@7").append(kScriptReading).append("/");
      // With SAFR= in the first and third of three groups this gives "/1" and "/2", where
      // AddReadingReferences gives "/1" and "/3". The number is used up even if the field is later
      // dropped as a repeat.
      field.append(std::to_string(readingNumber++));
      Add("410", rt.SplitAtPunctuation(field, reading, "@a", "@b", "@a", ",", 12));
    }
    std::string_view romanised = ItemOf(seeAlso, "SAFVR=");
    if (Present(romanised)) add(romanised);
  }
}

void CAuthorityConverter::AddSeriesReadingReference() {
  if (DatabaseName() != "BOOK") return;
  std::string_view series = Group("PTBL");
  if (!Present(series)) return;
  std::string_view reading = ItemOf(series, "PTBTRR=");
  if (Present(reading)) AddJoined("430", "  @7", kScriptReading, "@a", reading, "@mjpn");
}

// Titles go into "@a" whole, without a split, so a comma in a title stays part of its text.
void CAuthorityConverter::AddTitleReferences() {
  if (DatabaseName() != "TITLE") return;
  std::string_view variant = ItemOf(Group("HDNG"), "HDNGVR=");
  if (Present(variant)) AddJoined("430", "  @a", variant, "@mjpn");
  for (std::string_view seeAlso : GroupsOf("SAF")) {
    std::string_view reading = ItemOf(seeAlso, "SAFR=");
    if (Present(reading)) AddJoined("430", "  @a", reading, "@mjpn");
  }
}

void CAuthorityConverter::AddSeriesReferences() {
  if (DatabaseName() != "BOOK") return;
  std::string_view reading = ItemOf(Group("PTBL"), "PTBTRR=");
  // No "@mjpn" here, so it stays beside the field of the reading builder.
  if (Present(reading)) AddJoined("430", "  @7", kScriptReading, "@a", reading);
  for (std::string_view seeFrom : GroupsOf("SF")) {
    for (std::string_view tag : {"SFD=", "SFR=", "SFVR="}) {
      std::string_view value = ItemOf(seeFrom, tag);
      // A value equal to PTBTRR= repeats the field of AddSeriesReadingReference but for its "@7",
      // so only the first of the two stays. The field above lacks "@mjpn" and therefore has a
      // different key.
      if (Present(value)) AddJoined("430", "  @a", value, "@mjpn");
    }
  }
  for (std::string_view seeAlso : GroupsOf("SAF")) {
    std::string_view romanised = ItemOf(seeAlso, "SAFVR=");
    if (Present(romanised)) AddJoined("430", "  @a", romanised, "@mjpn");
  }
}

// The see-also forms are split at their comma; a form without one keeps its
// name whole in "@a" rather than losing it.
void CAuthorityConverter::AddPersonalSeeAlso() {
  CRecordText rt(state_);
  if (Type() != "p") return;
  // Group answers the first SAF group only, so a person gets at most one 500 field; the readings
  // of further SAF groups appear only as 400 references.
  std::string_view display = ItemOf(Group("SAF"), "SAFD=");
  if (!Present(display)) return;
  const std::string field = rt.SplitAtPunctuation(" 1", display, "@a", "@b", "@a", ",", 2);
  std::string_view date = Item("DATE=");
  if (Present(date))
    AddJoined("500", field, "@g(", date, ")@5z");
  else
    AddJoined("500", field, "@5z");
}

// Unlike the 500 field, the display form is not split: "A, B" stays whole in "@a". "@5z" stands in
// front of the script subfield here, not at the end.
void CAuthorityConverter::AddCorporateSeeAlso() {
  if (Type() == "p") return;
  std::string_view seeAlso = Group("SAF");
  if (!Present(seeAlso)) return;
  std::string_view display = ItemOf(seeAlso, "SAFD=");
  if (!Present(display)) return;
  std::string_view date = Item("DATE=");
  if (Present(date))
    AddJoined("510", CorporateIndicators(), "@5z@7", ScriptOf(display), "@a", display, "@g(", date,
              ")");
  else
    AddJoined("510", CorporateIndicators(), "@5z@7", ScriptOf(display), "@a", display);
}

void CAuthorityConverter::AddTitleSeeAlso() {
  CRecordText rt(state_);
  if (DatabaseName() != "TITLE") return;
  std::string_view display = ItemOf(Group("SAF"), "SAFD=");
  if (!Present(display)) return;
  std::string field =
      rt.SplitAtPunctuation(CorporateIndicators(), display, "@a", "@b", "@a", ",", 2);
  AddJoined("530", field, "@mjpn@5z");
}

}  // namespace convert
