// The coded-data fields 100, 101, 102, 106 and 110.
#include <algorithm>
#include <utility>

#include "convert/builders/joined_view.h"
#include "convert/builders/series_converter.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/conversion_clock.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"

namespace convert {
namespace {

using CodePair = std::pair<std::string_view, char>;

// The one-character code for an NII code; a value the table does not list
// gets the fallback, so the positions behind it never shift.
char CodeFor(std::string_view value, std::initializer_list<CodePair> table, char fallback) {
  for (const CodePair& pair : table) {
    if (pair.first == value) return pair.second;
  }
  return fallback;
}

// Position 8 of 100: the type of publication date.
char PublicationDateType(std::string_view status, std::string_view reproduction) {
  if (Present(status)) {
    // An unlisted status is written as "status unknown".
    return CodeFor(status, {{"c", 'a'}, {"d", 'b'}, {"u", 'c'}}, 'c');
  }
  return reproduction == "c" ? 'e' : 'a';
}

// Three-letter codes, cut from the end: "@a" in front of every third byte
// counted from the end, never inside a two-byte character. One walk by
// characters, writing as it goes.
std::string SplitLanguageCodes(std::string_view languages) {
  const size_t size = languages.size();
  std::string value;
  value.reserve(size + size / 3 * 2);
  for (size_t i = 0; i < size;) {
    if (i > 0 && (size - i) % 3 == 0) value.append("@a");
    const size_t next = std::min(size, i + gbk::CharLen(languages, i));
    value.append(languages.substr(i, next - i));
    i = next;
  }
  return value;
}

// AppendFitted into an inline text: the few bytes pass through a std::string
// short enough to need no allocation.
void AppendFittedTo(InlineText& field, std::string_view value, size_t width) {
  std::string fitted;
  AppendFitted(fitted, value, width);
  field += fitted;
}

}  // namespace

void CSeriesConverter::AddGeneralProcessingData() {
  CRecordText rt(state_);
  const std::string& work = state_.workRecord;
  std::string_view entered = ItemView(state_, work, "CRTDT=");
  std::string_view status = ItemView(state_, work, "PSTAT=");
  std::string_view reproduction = ItemView(state_, work, "REPRO=");
  std::string_view first = ItemView(state_, work, "YEAR1=");
  std::string_view second = ItemView(state_, work, "YEAR2=");
  std::string_view last = ItemView(state_, work, "TILL=");

  InlineText data;
  data += "  @a";
  char buffer[kConversionTimeBuffer];
  if (Present(entered))
    AppendFittedTo(data, entered, 8);
  else
    data += FormatConversionTime(state_, "%Y%m%d", buffer);
  const char dateType = PublicationDateType(status, reproduction);
  data += std::string_view(&dateType, 1);
  if (Present(first))
    AppendFittedTo(data, first, 4);
  else
    data += "    ";
  if (Present(second))
    AppendFittedTo(data, second, 4);
  else
    data += (!Present(status) || status == "c") ? "9999" : "    ";
  data += "km ";
  data += "y0jpny50      ";
  if (Present(last))
    AppendFittedTo(data, last, 2);
  else
    data += "da";
  rt.InsertField("100", data, FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddLanguageField() {
  CRecordText rt(state_);
  std::string_view languages = ItemView(state_, state_.workRecord, "TXTL=");
  std::string_view original = ItemView(state_, state_.workRecord, "ORGL=");
  std::string field = Present(original) ? "1 " : "0 ";
  if (Present(languages)) {
    InsertSubfieldInto(rt, field, "@a", SplitLanguageCodes(languages));
  } else {
    InsertSubfieldInto(rt, field, "@a", "jpn");
  }
  if (Present(original)) InsertSubfieldInto(rt, field, "@c", original);
  rt.InsertField("101", field, FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddCountryField() {
  CRecordText rt(state_);
  std::string_view country = ItemView(state_, state_.workRecord, "CNTRY=");
  if (Present(country))
    rt.InsertField("102", JoinedView("  @a", rt.LookupCountryCode(country)),
                   FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddFormOfItem() {
  CRecordText rt(state_);
  std::string_view form = ItemView(state_, state_.workRecord, "GMD=");
  char code = CodeFor(form, {{"b", 'f'}, {"d", 'h'}}, 'r');
  rt.InsertField("106", JoinedView("  @a", std::string_view(&code, 1)), FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddSerialCodedData() {
  CRecordText rt(state_);
  const std::string& work = state_.workRecord;
  std::string_view type = ItemView(state_, work, "TYPE=");
  std::string_view frequency = ItemView(state_, work, "FREQ=");
  std::string_view regularity = ItemView(state_, work, "REGL=");
  std::string data = "  @a";
  // Type of serial: the list has no "unknown", so an unlisted type is a blank.
  data += Present(type) ? CodeFor(type, {{"p", 'a'}, {"n", 'c'}, {"m", 'b'}}, ' ') : 'z';
  data += Present(frequency)
              ? CodeFor(frequency,
                        {{"d", 'a'}, {"c", 'b'}, {"w", 'c'}, {"e", 'd'}, {"s", 'e'}, {"m", 'f'},
                         {"b", 'g'}, {"q", 'h'}, {"t", 'i'}, {"f", 'j'}, {"a", 'k'}, {"g", 'l'},
                         {"h", 'm'}, {"i", 'n'}, {"j", 'o'}, {"u", 'u'}, {"z", 'z'}},
                        'u')
              : 'y';
  data += Present(regularity)
              ? CodeFor(regularity, {{"r", 'a'}, {"n", 'b'}, {"x", 'y'}, {"u", 'u'}}, 'u')
              : 'y';
  data += "    0yd0";
  rt.InsertField("110", data, FieldPlace::kLastOfTag);
}

}  // namespace convert
