// The chunks of a record list's rows: a two-byte character is never cut.
#include <gtest/gtest.h>

#include "catalog/record_rows.h"

namespace {

using catalog::TakeRowChunk;

std::vector<std::string> Chunks(const std::string& text, int bytes) {
  std::vector<std::string> out;
  size_t offset = 0;
  while (auto chunk = TakeRowChunk(text, offset, bytes)) {
    out.push_back(*chunk);
    offset += chunk->size();
  }
  return out;
}

TEST(TakeRowChunk, ChunkingCases) {
  const std::string a69(69, 'a'), a150(150, 'x');
  const std::string han = "\xD6\xD0";   // one two-byte character
  struct Case {
    const char* name;
    std::string text;
    int bytes;
    std::vector<std::string> chunks;
  } cases[] = {
      {"150 one-byte characters", a150, 70, {std::string(70, 'x'), std::string(70, 'x'), std::string(10, 'x')}},
      {"a character from the 70th byte ends the chunk at 71", a69 + han + "bc", 70, {a69 + han, "bc"}},
      {"a character that fits ends the chunk at 70", std::string(68, 'a') + han + "bc", 70,
       {std::string(68, 'a') + han, "bc"}},
      {"a trail byte \"@\" stays with its lead byte", std::string(69, 'a') + "\x81@@b", 70,
       {std::string(69, 'a') + "\x81@", "@b"}},
      {"a lone lead byte at the end stands alone", "ab\xB0", 2, {"ab", "\xB0"}},
      {"a lone lead byte at the end of a short chunk", "abc\xB0", 2, {"ab", "c\xB0"}},
      {"an empty text has no chunk", "", 70, {}},
      {"a text shorter than a row is one chunk", "@a" + han, 70, {"@a" + han}},
      // A byte from 0x80 up whose next byte cannot end a character is a
      // character of its own, as everywhere else in the program.
      {"0x81 leaves a TAB to the next row", "ab\x81\tcd", 3, {"ab\x81", "\tcd"}},
      {"0x80 is a character of its own", "ab\x80" "Acd", 3, {"ab\x80", "Acd"}},
      {"a lead byte leaves 0x7F to the next row", "ab\xB0\x7F" "cd", 3, {"ab\xB0", "\x7F" "cd"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.chunks, Chunks(c.text, c.bytes)) << c.name;
  EXPECT_FALSE(TakeRowChunk("abc", 3, 70));
  EXPECT_FALSE(TakeRowChunk("abc", 9, 70));
  EXPECT_EQ("bc", TakeRowChunk("abc", 1, 70).value());
}

}  // namespace
