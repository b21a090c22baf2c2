// The monograph's control and coded fields: 001, 010, 099, 100 and 105.
#include "convert/books/book_converter.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/series/builder_support.h"
#include "convert/series/conversion_clock.h"

namespace convert {
namespace {

constexpr std::string_view kYen = "￥";   // GBK A3A4
constexpr std::string_view kYenSuffix = "円";  // GBK 83D2

// The value, or the default when the item is absent or empty.
std::string ItemOr(const CRecordText& rt, std::string_view text, std::string_view tag,
                   std::string_view absent) {
  std::string value = ReadItem(rt, text, tag);
  return value == kEnd ? std::string(absent) : value;
}

}  // namespace

void CBookConverter::AddRecordIdentifier() {
  CRecordText rt(state_);
  std::string id = ReadItem(rt, state_.workRecord, "ID=");
  if (id != kEnd) rt.InsertField("001", "03(NII)" + id, 0);
}

void CBookConverter::AddIsbnFields() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<VOLG>", "</VOLG>")) {
    std::string text = "  ";
    bool numbered = false;
    std::string isbn = ReadItem(rt, group, "ISBN=");
    if (isbn != kEnd) {
      text.append("@a").append(isbn);
      numbered = true;
    }
    std::string cancelled = ReadItem(rt, group, "XISBN=");
    if (cancelled != kEnd) {
      text.append("@z").append(cancelled);
      state_.conversionWarnings.append(kIsbnWarning).push_back(kESC);
      numbered = true;
    }
    std::string volume = ReadItem(rt, group, "VOL=");
    if (volume != kEnd) text.append("@b").append(volume);
    std::string price = ReadItem(rt, group, "PRICE=");
    if (price != kEnd) {
      if (price.starts_with(kYen)) price = price.substr(kYen.size()) + std::string(kYenSuffix);
      text.append("@d").append(price);
      numbered = true;
    }
    if (numbered) rt.InsertField("010", text, 0);
  }
}

void CBookConverter::AddCallNumber() {
  CRecordText rt(state_);
  std::string callNumber = ReadItem(rt, state_.workRecord, "CALN=");
  if (callNumber != kEnd) rt.InsertField("099", "  @a" + callNumber, 0);
}

void CBookConverter::AddGeneralProcessingData() {
  CRecordText rt(state_);
  const std::string& record = state_.workRecord;
  std::string text = "  @a";
  text += ItemOr(rt, record, "CRTDT=", FormatConversionTime(state_, "%Y%m%d"));
  text += ItemOr(rt, record, "REPRO=", "d");
  text += ItemOr(rt, record, "YEAR1=", "    ");
  text += ItemOr(rt, record, "YEAR2=", "    ");
  text += "km ";
  text += "y0jpny50      ";
  text += ItemOr(rt, record, "TILL=", "da");
  rt.InsertField("100", text, 0);
}

void CBookConverter::AddTextualCodedData() {
  CRecordText rt(state_);
  const std::string& record = state_.workRecord;
  std::string text = "  @a";
  const bool physical = rt.GetGroup(record, kRS, "<PHYS>", "</PHYS>", 0) != kEnd;
  text += physical ? "y   z   " : "        ";
  text += ReadItem(rt, record, "TYPE=") == "m" ? " " : "0";
  text += "00yy";
  rt.InsertField("105", text, 0);
}

}  // namespace convert
