// The identifying and number fields: leader byte 8, 001, 005, 010, 011, 020,
// 022, 035 and 801.
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/series/builder_support.h"
#include "convert/series/conversion_clock.h"
#include "convert/series/series_converter.h"

namespace convert {
namespace {

// Eight bytes (an ISSN without its hyphen) get "-" in front of the fifth.
std::string HyphenatedIssn(std::string value) {
  // The value "12345678" becomes "1234-5678"; one that is already hyphenated has nine bytes and
  // passes unchanged.
  if (value.size() == 8) value.insert(4, "-");
  return value;
}

}  // namespace

// Looks at the first PTBL group only; a PTBTR= item in a later group has no effect on the leader.
void CSeriesConverter::AdjustLeaderForSeries() {
  CRecordText rt(state_);
  std::string series = rt.GetGroup(state_.workRecord, kRS, "<PTBL>", "</PTBL>", 0);
  if (!Present(series) || !Present(ReadItem(rt, series, "PTBTR="))) return;
  // Position 8 exists only from nine bytes up; a shorter record stays as it is.
  if (state_.outputRecord.size() > 8) state_.outputRecord[8] = ' ';
}

void CSeriesConverter::AddRecordIdentifier() {
  CRecordText rt(state_);
  std::string id = ReadItem(rt, state_.workRecord, "ID=");
  if (Present(id)) rt.InsertField("001", "13(NII)" + id, 0);
}

void CSeriesConverter::AddVersionIdentifier() {
  CRecordText rt(state_);
  // The ".5" is no strftime specifier and is copied as it stands: 14:07:09 on 5 March 2024 gives
  // "20240305140709.5".
  rt.InsertField("005", FormatConversionTime(state_, "%Y%m%d%H%M%S.5"), 0);
}

// Each VOLG group is handled on its own, so one record can get several 010 fields, and the warning
// is appended once for each group with an XISBN= item.
void CSeriesConverter::AddIsbnFields() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<VOLG>", "</VOLG>")) {
    std::string isbn = ReadItem(rt, group, "ISBN=");
    std::string cancelled = ReadItem(rt, group, "XISBN=");
    std::string volume = ReadItem(rt, group, "VOL=");
    std::string price = ReadItem(rt, group, "PRICE=");
    std::string field = "  ";
    if (Present(isbn)) field += "@a" + isbn;
    if (Present(cancelled)) {
      field += "@z" + cancelled;
      AppendWarning(state_, kIsbnWarning);
    }
    if (Present(volume)) field += "@b" + volume;
    if (Present(price)) field += "@d" + price;
    // A volume by itself makes no field: VOL= is written only beside an ISBN, a cancelled ISBN or
    // a price.
    if (Present(isbn) || Present(cancelled) || Present(price)) rt.InsertField("010", field, 0);
  }
}

void CSeriesConverter::AddIssnField() {
  CRecordText rt(state_);
  std::string issn = ReadItem(rt, state_.workRecord, "ISSN=");
  std::string cancelled = ReadItem(rt, state_.workRecord, "XISSN=");
  std::string price = ReadItem(rt, state_.workRecord, "PRICE=");
  std::string field = "  ";
  if (Present(issn)) field += "@a" + HyphenatedIssn(issn);
  if (Present(cancelled)) {
    field += "@z" + HyphenatedIssn(cancelled);
    AppendWarning(state_, kIssnWarning);
  }
  if (Present(price)) field += "@d" + price;
  // Still just the two indicator blanks means that no item was present, so no empty 011 is
  // inserted.
  if (field != "  ") rt.InsertField("011", field, 0);
}

namespace {

// 020 and 022: the number in $b, the country in $a ("JP" behind $b when the
// record names no country).
void AddNumberWithCountry(ConversionState& state, std::string_view tag,
                          std::string_view numberTag) {
  CRecordText rt(state);
  std::string number = ReadItem(rt, state.workRecord, numberTag);
  if (!Present(number)) return;
  // The 2 is the length of the indicators, so that the subfield goes in behind them.
  std::string field = rt.InsertSubfield("  ", "@b", number, 2);
  std::string country = ReadItem(rt, state.workRecord, "CNTRY=");
  if (Present(country))
    field = rt.InsertSubfield(field, "@a", rt.LookupCountryCode(country), 2);
  else
    field += "@aJP";
  rt.InsertField(tag, field, 0);
}

}  // namespace

void CSeriesConverter::AddNationalBibliographyNumber() {
  AddNumberWithCountry(state_, "020", "NBN=");
}

void CSeriesConverter::AddGovernmentPublicationNumber() {
  AddNumberWithCountry(state_, "022", "GPON=");
}

void CSeriesConverter::AddSystemControlNumber() {
  CRecordText rt(state_);
  std::string id = ReadItem(rt, state_.workRecord, "ID=");
  if (Present(id)) rt.InsertField("035", "  @a(NII)" + id, 0);
}

void CSeriesConverter::AddOriginatingSource() {
  CRecordText rt(state_);
  std::string renewed = ReadItem(rt, state_.workRecord, "RNWDT=");
  // This goes through the time stored in the state, so without RNWDT= the date here agrees with
  // the one in 005, even when the conversion runs past midnight.
  if (!Present(renewed)) renewed = FormatConversionTime(state_, "%Y%m%d");
  rt.InsertField("801", " 0@aJP@bNII@c" + renewed, 0);
}

}  // namespace convert
