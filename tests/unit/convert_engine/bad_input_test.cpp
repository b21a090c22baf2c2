// NII record texts are outside input: whatever they hold, the reading
// operations and the converter end, and answer what could be read.
#include <gtest/gtest.h>

#include <cstdint>

#include "convert/builders/series_converter.h"
#include "convert/engine/run_conversion.h"
#include "engine_test_util.h"

using namespace engine_test;
using convert::SubfieldStop;

namespace {

// Deterministic bytes with many RS, "=", "<", "/", ">", "@", "◆" and lead bytes.
std::string NoiseText(size_t size, uint32_t seed) {
  static const char kPieces[][8] = {"\x1E", "=", "<VOLG>", "</VOLG>", "AID=", "ID=", "@a",
                                    "\xA1\xF4U00E9", "\x81", "\xFE", "\x1C", "_END_", "\xDF_", "~"};
  std::string out;
  uint32_t x = seed;
  while (out.size() < size) {
    x = x * 1664525u + 1013904223u;
    uint32_t pick = x >> 24;
    if (pick < 14 * 8)
      out.append(kPieces[pick % 14]);
    else
      out.push_back(static_cast<char>(x >> 16));
  }
  return out;
}

void ReadEverything(convert::CRecordText& rt, const std::string& text) {
  for (int n = 0; n < 3; ++n) {
    std::string item = rt.GetItem(text, RS, "ID=", n);
    if (item != "_END_") {
      EXPECT_NE(std::string::npos, text.find(item));
    }
    std::string group = rt.GetGroup(text, RS, "<VOLG>", "</VOLG>", n);
    if (group != "_END_") {
      EXPECT_NE(std::string::npos, text.find(group));
    }
    rt.GetBetween(text, "<", ">", n);
    rt.GetStringField(text, "=", n);
    rt.GetField(text, "200", n);
    rt.GetSubfield(text, "@a", SubfieldStop::kAnyMark, n);
  }
}

TEST(BadInputTest, MalformedRecordsAreReadWithoutFault) {
  const std::string cases[] = {
      Items({"<VOLG>", "VOL=1", "<VOLG>", "<VOLG>"}),  // unbalanced groups
      Items({"</VOLG>", "</VOLG>", "VOL=1"}),          // closes without opens
      Items({"<VOLG>", "ISBN=1"}),                     // a group without its close
      Items({"NOTE", "TRD", "ID"}),                    // items without "="
      Items({"ID=\x81", "\x81", "VOL=\xFE"}),          // lone lead bytes
      std::string(1000, RS),                           // a run of RS
      "\x81",
      "◆",
      "◆U00E",
      "",
  };
  for (const std::string& text : cases) {
    Toolkit t;
    ReadEverything(t.rt, text);
    EXPECT_EQ("_END_", t.rt.GetItem(text, RS, "PRICE=", 0));
  }
  Toolkit t;
  EXPECT_EQ("1", t.rt.GetItem(Items({"<VOLG>", "VOL=1", "<VOLG>"}), RS, "VOL=", 0));
  EXPECT_EQ(Items({"ISBN=1"}), t.rt.GetGroup(Items({"<VOLG>", "ISBN=1"}), RS, "<VOLG>", "</VOLG>", 0));
}

TEST(BadInputTest, MegabyteOfNoiseConverts) {
  const std::string text = NoiseText(1 << 20, 7);
  Toolkit t;
  ReadEverything(t.rt, text);
  t.rt.ReplaceUnicodeEscapes(text);
  t.rt.SimplifyCharacters(text.substr(0, 1 << 16));
  convert::ConversionState state;
  convert::BuildVariantTable(state);
  std::string answer = convert::RunConversion(state, text, "/app", convert::BibliographicForm(),
                                              convert::ConverterOf<convert::CSeriesConverter>());
  EXPECT_EQ(0u, answer.rfind("$QRN$C=00000nas0 2200000   45  ", 0));
}

// One megabyte work record (no FS) with thousands of AID items and a linked
// author record that matches some of them.
TEST(BadInputTest, MegabyteWorkRecordMergesAndConverts) {
  std::string text = NoiseText(1 << 20, 11);
  for (char& c : text) {
    if (c == FS) c = RS;
  }
  text += Items({"AID=DA00000001", "X=1"});
  text.push_back(FS);
  text += "_DBNAME_=NAME" + Items({"ID=DA00000001", "DATE=1900", ""});
  convert::ConversionState state;
  std::string answer = convert::RunConversion(state, text, "/app", convert::BibliographicForm(),
                                              convert::ConverterOf<convert::CSeriesConverter>());
  EXPECT_EQ(0u, answer.rfind("$QRN$C=00000nas0 2200000   45  ", 0));
  EXPECT_NE(std::string::npos, state.workRecord.find(Items({"AID=DA00000001", "DATE=1900", "X=1"})));
}

}  // namespace
