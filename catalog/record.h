// A CNMARC record as the converters hand it over: the record label, then the
// fields, each opened by RS in the record text, subfields opened by "@".
// Reading and writing the record text is byte-exact: ToRecordText gives back
// the bytes FromRecordText read, but for an empty piece between two RS,
// which is no field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catalog {

struct Subfield {
  // The byte behind the mark. A mark at the very end of a field has no code:
  // it is kept as code '\0' (no text of the program holds a NUL byte).
  char code = 0;
  std::string value;
};

class Field {
 public:
  // A tagged field text: tag (the first 3 bytes), then the field body.
  static Field FromTaggedText(std::string_view tagged);
  // A tag and a field body (indicators and content, or a control field's
  // data). The body has indicators exactly when its third byte is "@", the
  // rule the record rows follow; "@" is then found only where a GBK
  // character begins, so a trail byte 0x40 stays part of a value.
  static Field FromBody(std::string tag, std::string_view body);
  // A new field with its indicators and no subfield yet: its body is the
  // indicators alone, which FromBody would read as a field without them.
  static Field WithIndicators(std::string tag, std::string indicators);

  const std::string& tag() const { return tag_; }
  bool HasIndicators() const { return hasIndicators_; }
  const std::string& indicators() const { return indicators_; }   // 2 bytes or empty
  const std::vector<Subfield>& subfields() const { return subfields_; }
  const std::string& data() const { return data_; }               // without indicators only

  // Indicators and content, as the coded-field editors take them.
  std::string Body() const;
  std::string TaggedText() const { return tag_ + Body(); }

 private:
  std::string tag_;
  bool hasIndicators_ = false;
  std::string indicators_;
  std::vector<Subfield> subfields_;
  std::string data_;
};

struct Record {
  std::string label;
  std::vector<Field> fields;
};

// The record text: the label up to the first RS, then each piece between RS
// bytes a tagged field text. US bytes from position 5 on are read as "@". An
// empty piece (two RS in a row, a trailing RS) adds no field: the record
// lists have never shown a row for one, and a field without a tag could not
// be saved. RS, never a byte of a GBK character, separates fields even
// behind a broken character.
Record FromRecordText(std::string_view text);
// The label, then RS + tagged field text for each field.
std::string ToRecordText(const Record& record);

}  // namespace catalog
