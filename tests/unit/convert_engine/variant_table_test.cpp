// The generated variant-character table.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "convert/engine/variant_table.h"
#include "tests/support/gbk_print.h"

namespace {

using convert::VariantTable;

uint16_t Code(std::string_view c) {
  return static_cast<uint16_t>(static_cast<unsigned char>(c[0]) << 8 |
                               static_cast<unsigned char>(c[1]));
}

// The rows that are fixed by name, exactly as they must stand.
TEST(VariantTableTest, NamedRowsAreExact) {
  std::set<std::string> rows;
  for (std::string_view r : VariantTable::Rows()) rows.emplace(r);
  for (const char* named : {"__锕錒", "__爱愛", "__办辦", "__发發髮彂発", "__图圖圗啚図",
                            "__坛墰壇罈壜罎", "__台臺颱檯枱", "__学學學", "__预預", "__予預",
                            "__冲衝", "__鳟鱒"}) {
    EXPECT_TRUE(rows.count(named)) << testing_support::Readable(named);
  }
}

TEST(VariantTableTest, RowsAreWellFormed) {
  std::set<uint16_t> heads, variants;
  for (std::string_view r : VariantTable::Rows()) {
    ASSERT_GE(r.size(), 6u);
    ASSERT_EQ(0u, r.size() % 2);
    EXPECT_EQ("__", r.substr(0, 2));
    EXPECT_TRUE(heads.insert(Code(r.substr(2, 2))).second)
        << "head twice: " << testing_support::Readable(r);
    for (size_t i = 4; i < r.size(); i += 2) variants.insert(Code(r.substr(i, 2)));
  }
  for (uint16_t h : heads) EXPECT_FALSE(variants.count(h)) << std::hex << h;
  // Enough rows to be the real table, not a stub.
  EXPECT_GT(VariantTable::Rows().size(), 2000u);
}

// The lookup answers the head of the first row that lists a variant.
TEST(VariantTableTest, LookupIsFirstRowThatListsTheVariant) {
  std::map<uint16_t, uint16_t> firstRow;
  for (std::string_view r : VariantTable::Rows()) {
    for (size_t i = 4; i < r.size(); i += 2) firstRow.emplace(Code(r.substr(i, 2)), Code(r.substr(2, 2)));
  }
  ASSERT_EQ(firstRow.size(), convert::kVariantPairCount);
  for (auto [variant, head] : firstRow) {
    auto found = VariantTable::HeadOf(variant);
    ASSERT_TRUE(found.has_value()) << std::hex << variant;
    EXPECT_EQ(head, *found) << std::hex << variant;
  }
  EXPECT_EQ(Code("预"), VariantTable::HeadOf(Code("預")));
  EXPECT_EQ(Code("台"), VariantTable::HeadOf(Code("臺")));  // C5 5F: trail byte "_"
  EXPECT_FALSE(VariantTable::HeadOf(Code("发")).has_value());
  EXPECT_FALSE(VariantTable::HeadOf(0x0041).has_value());
  EXPECT_FALSE(VariantTable::HeadOf(0xFFFF).has_value());  // behind the last row
}

// The replacement walks the text by characters: a variant's bytes that
// stand behind a lone lead byte, or cut off at the end, are no character of
// their own and stay.
TEST(VariantTableTest, ReplacementFollowsTheCharacters) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"發行", "发行"},
      {"A臺B", "A台B"},
      {"\x81發", "\x81發"},          // 81 + the lead of 發 make one character
      {"\x81 發", "\x81 发"},        // a blank is no trail byte
      {"發\xB0", "发\xB0"},          // a lead byte at the end is one byte
      {std::string("發\0發", 5), std::string("发\0发", 5)},
      {"", ""},
  };
  for (auto& c : cases) {
    std::string text = c.text;
    VariantTable::ReplaceVariantsIn(text);
    EXPECT_GBK_EQ(c.expected, text) << c.text;
  }
}

}  // namespace
