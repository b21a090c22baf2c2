// The monograph's control and coded fields: 001, 010, 099, 100 and 105.
#include "convert/builders/joined_view.h"
#include "convert/books/book_converter.h"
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

// The 001 is the ID behind "03(NII)", where the serial builder puts "13(NII)"; a record without
// ID= gets no 001.
void CBookConverter::AddRecordIdentifier() {
  CRecordText rt(state_);
  std::string_view id = ItemView(state_, state_.workRecord, "ID=");
  if (id != kEnd) rt.InsertField("001", JoinedView("03(NII)", id), FieldPlace::kLastOfTag);
}

// Writes one 010 for each <VOLG> group. A group with nothing but VOL= gets none, though
// AddContentsNote still takes its volume into 327 if it holds double-byte text.
void CBookConverter::AddIsbnFields() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<VOLG>", "</VOLG>")) {
    InlineText text;
    text += "  ";
    bool numbered = false;
    static constexpr std::string_view kTags[] = {"ISBN=", "XISBN=", "VOL=", "PRICE="};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    const auto [isbn, cancelled, volume, price] = values;
    if (isbn != kEnd) {
      (text += "@a") += isbn;
      numbered = true;
    }
    // A cancelled number alone is enough for a field, and each group that has one adds its own
    // warning, closed by kESC.
    if (cancelled != kEnd) {
      (text += "@z") += cancelled;
      state_.conversionWarnings.append(kIsbnWarning).push_back(kESC);
      numbered = true;
    }
    if (volume != kEnd) (text += "@b") += volume;
    if (price != kEnd) {
      text += "@d";
      // The sign moves from the front to the back as another character: "￥1200" becomes "@d1200円".
      // A price that does not begin with it is copied unchanged.
      if (price.starts_with(kYen))
        (text += price.substr(kYen.size())) += kYenSuffix;
      else
        text += price;
      numbered = true;
    }
    if (numbered) rt.InsertField("010", text, FieldPlace::kLastOfTag);
  }
}

void CBookConverter::AddCallNumber() {
  CRecordText rt(state_);
  std::string_view callNumber = ItemView(state_, state_.workRecord, "CALN=");
  if (callNumber != kEnd)
    rt.InsertField("099", JoinedView("  @a", callNumber), FieldPlace::kLastOfTag);
}

// Positions count here, so each default fills its whole place; with all defaults the data behind
// "@a" come to 36 bytes.
void CBookConverter::AddGeneralProcessingData() {
  CRecordText rt(state_);
  InlineText text;
  text += "  @a";
  const std::string_view entered = ItemView(state_, state_.workRecord, "CRTDT=");
  if (entered != kEnd)
    text += entered;
  else
    text += FormatConversionTime(state_, "%Y%m%d");
  // REPRO= itself is the date type, "d" when absent; PSTAT= is not consulted, unlike in the serial
  // builder.
  text += ItemOr(state_, "REPRO=", "d");
  text += ItemOr(state_, "YEAR1=", "    ");
  text += ItemOr(state_, "YEAR2=", "    ");
  text += "km ";
  text += "y0jpny50      ";
  text += ItemOr(state_, "TILL=", "da");
  rt.InsertField("100", text, FieldPlace::kLastOfTag);
}

void CBookConverter::AddTextualCodedData() {
  CRecordText rt(state_);
  const std::string& record = state_.workRecord;
  // Only the presence of a <PHYS> group counts, not its items.
  const bool physical = FirstGroup(state_, record, "<PHYS>", "</PHYS>") != kEnd;
  // Both choices are eight bytes long and the TYPE= code one, so "00yy" keeps its place: with
  // <PHYS> and another type the data are "y   z   000yy".
  rt.InsertField("105",
                 JoinedView("  @a", physical ? "y   z   " : "        ",
                            ItemView(state_, record, "TYPE=") == "m" ? " " : "0", "00yy"),
                 FieldPlace::kLastOfTag);
}

}  // namespace convert
