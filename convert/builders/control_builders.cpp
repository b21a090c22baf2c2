// The identifying and number fields: leader byte 8, 001, 005, 010, 011, 020,
// 022, 035 and 801.
#include "convert/builders/joined_view.h"
#include "convert/builders/series_converter.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/conversion_clock.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"

namespace convert {
namespace {

// Eight bytes (an ISSN without its hyphen) get "-" in front of the fifth.
void AppendIssn(InlineText& field, std::string_view value) {
  if (value.size() == 8)
    ((field += value.substr(0, 4)) += "-") += value.substr(4);
  else
    field += value;
}

}  // namespace

void CSeriesConverter::AdjustLeaderForSeries() {
  // The first builder of both orders: room for the whole record is made
  // once, not again and again as the fields go in.
  ReserveOutputRecord(state_);
  std::string_view series = FirstGroup(state_, state_.workRecord, "<PTBL>", "</PTBL>");
  if (!Present(series) || !Present(ItemView(state_, series, "PTBTR="))) return;
  if (state_.outputRecord.size() > 8) state_.outputRecord[8] = ' ';
}

void CSeriesConverter::AddRecordIdentifier() {
  CRecordText rt(state_);
  std::string_view id = ItemView(state_, state_.workRecord, "ID=");
  if (Present(id)) rt.InsertField("001", JoinedView("13(NII)", id), FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddVersionIdentifier() {
  CRecordText rt(state_);
  char buffer[kConversionTimeBuffer];
  rt.InsertField("005", FormatConversionTime(state_, "%Y%m%d%H%M%S.5", buffer),
                 FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddIsbnFields() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<VOLG>", "</VOLG>")) {
    static constexpr std::string_view kTags[] = {"ISBN=", "XISBN=", "VOL=", "PRICE="};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    const auto [isbn, cancelled, volume, price] = values;
    InlineText field;
    field += "  ";
    if (Present(isbn)) (field += "@a") += isbn;
    if (Present(cancelled)) {
      (field += "@z") += cancelled;
      AppendWarning(state_, kIsbnWarning);
    }
    if (Present(volume)) (field += "@b") += volume;
    if (Present(price)) (field += "@d") += price;
    if (Present(isbn) || Present(cancelled) || Present(price))
      rt.InsertField("010", field, FieldPlace::kLastOfTag);
  }
}

void CSeriesConverter::AddIssnField() {
  CRecordText rt(state_);
  std::string_view issn = ItemView(state_, state_.workRecord, "ISSN=");
  std::string_view cancelled = ItemView(state_, state_.workRecord, "XISSN=");
  std::string_view price = ItemView(state_, state_.workRecord, "PRICE=");
  InlineText field;
  field += "  ";
  if (Present(issn)) AppendIssn(field += "@a", issn);
  if (Present(cancelled)) {
    AppendIssn(field += "@z", cancelled);
    AppendWarning(state_, kIssnWarning);
  }
  if (Present(price)) (field += "@d") += price;
  if (std::string_view(field) != "  ") rt.InsertField("011", field, FieldPlace::kLastOfTag);
}

namespace {

// 020 and 022: the number in $b, the country in $a ("JP" behind $b when the
// record names no country).
void AddNumberWithCountry(ConversionState& state, std::string_view tag,
                          std::string_view numberTag) {
  CRecordText rt(state);
  std::string_view number = ItemView(state, state.workRecord, numberTag);
  if (!Present(number)) return;
  std::string_view country = ItemView(state, state.workRecord, "CNTRY=");
  // $a sorts in front of the $b that opens the field, so it goes right
  // behind the indicators; without a country it follows $b.
  if (Present(country))
    rt.InsertField(tag,
                   JoinedView("  @a", gbk::TrimmedView(rt.LookupCountryCode(country)), "@b",
                              gbk::TrimmedView(number)),
                   FieldPlace::kLastOfTag);
  else
    rt.InsertField(tag, JoinedView("  @b", gbk::TrimmedView(number), "@aJP"),
                   FieldPlace::kLastOfTag);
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
  std::string_view id = ItemView(state_, state_.workRecord, "ID=");
  if (Present(id))
    rt.InsertField("035", JoinedView("  @a(NII)", id), FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddOriginatingSource() {
  CRecordText rt(state_);
  constexpr std::string_view kSource = " 0@aJP@bNII@c";
  std::string_view renewed = ItemView(state_, state_.workRecord, "RNWDT=");
  if (Present(renewed))
    rt.InsertField("801", JoinedView(kSource, renewed), FieldPlace::kLastOfTag);
  else
    rt.InsertField("801", JoinedView(kSource, FormatConversionTime(state_, "%Y%m%d")),
                   FieldPlace::kLastOfTag);
}

}  // namespace convert
