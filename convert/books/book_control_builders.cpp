// The monograph's control and coded fields: 001, 010, 099, 100 and 105.
#include "convert/books/book_converter.h"
#include "convert/builders/stack_field.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/conversion_clock.h"

namespace convert {
namespace {

constexpr std::string_view kYen = "￥";   // GBK A3A4
constexpr std::string_view kYenSuffix = "円";  // GBK 83D2

// The value, or the default when the item is absent or empty.
std::string_view ItemOr(const ConversionState& state, std::string_view tag,
                        std::string_view absent) {
  std::string_view value = ItemView(state, state.workRecord, tag);
  return value == kEnd ? absent : value;
}

}  // namespace

void CBookConverter::AddRecordIdentifier() {
  CRecordText rt(state_);
  std::string_view id = ItemView(state_, state_.workRecord, "ID=");
  if (id != kEnd) rt.InsertField("001", StackField("03(NII)").Append(id).View(), FieldPlace::kLastOfTag);
}

void CBookConverter::AddIsbnFields() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<VOLG>", "</VOLG>")) {
    StackField text("  ");
    bool numbered = false;
    static constexpr std::string_view kTags[] = {"ISBN=", "XISBN=", "VOL=", "PRICE="};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    const auto [isbn, cancelled, volume, price] = values;
    if (isbn != kEnd) {
      text.Append("@a").Append(isbn);
      numbered = true;
    }
    if (cancelled != kEnd) {
      text.Append("@z").Append(cancelled);
      state_.conversionWarnings.append(kIsbnWarning).push_back(kESC);
      numbered = true;
    }
    if (volume != kEnd) text.Append("@b").Append(volume);
    if (price != kEnd) {
      text.Append("@d");
      if (price.starts_with(kYen))
        text.Append(price.substr(kYen.size())).Append(kYenSuffix);
      else
        text.Append(price);
      numbered = true;
    }
    if (numbered) rt.InsertField("010", text.View(), FieldPlace::kLastOfTag);
  }
}

void CBookConverter::AddCallNumber() {
  CRecordText rt(state_);
  std::string_view callNumber = ItemView(state_, state_.workRecord, "CALN=");
  if (callNumber != kEnd)
    rt.InsertField("099", std::string("  @a").append(callNumber), FieldPlace::kLastOfTag);
}

void CBookConverter::AddGeneralProcessingData() {
  CRecordText rt(state_);
  StackField text("  @a");
  const std::string_view entered = ItemView(state_, state_.workRecord, "CRTDT=");
  char buffer[kConversionTimeBuffer];
  text.Append(entered != kEnd ? entered : FormatConversionTime(state_, "%Y%m%d", buffer));
  text.Append(ItemOr(state_, "REPRO=", "d"));
  text.Append(ItemOr(state_, "YEAR1=", "    "));
  text.Append(ItemOr(state_, "YEAR2=", "    "));
  text.Append("km ");
  text.Append("y0jpny50      ");
  text.Append(ItemOr(state_, "TILL=", "da"));
  rt.InsertField("100", text.View(), FieldPlace::kLastOfTag);
}

void CBookConverter::AddTextualCodedData() {
  CRecordText rt(state_);
  const std::string& record = state_.workRecord;
  StackField text("  @a");
  const bool physical = FirstGroup(state_, record, "<PHYS>", "</PHYS>") != kEnd;
  text.Append(physical ? "y   z   " : "        ");
  text.Append(ItemView(state_, record, "TYPE=") == "m" ? " " : "0");
  text.Append("00yy");
  rt.InsertField("105", text.View(), FieldPlace::kLastOfTag);
}

}  // namespace convert
