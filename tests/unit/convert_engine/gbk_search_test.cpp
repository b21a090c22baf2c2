// gbk::Find against a plain walk by characters over mixed texts: the same
// hit for every pattern and every starting boundary, a trail byte never
// starting a match.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "tests/support/gbk_print.h"

namespace {

namespace gbk = convert::gbk;

// The first character boundary at or after from where pattern stands.
size_t WalkFind(std::string_view text, std::string_view pattern, size_t from) {
  if (pattern.empty()) return gbk::npos;
  for (size_t i = from; i + pattern.size() <= text.size(); i += gbk::CharLen(text, i)) {
    if (std::memcmp(text.data() + i, pattern.data(), pattern.size()) == 0) return i;
  }
  return gbk::npos;
}

// Deterministic text of characters and bytes that make false matches: "@",
// "_", "]", "~" behind lead bytes, lone lead bytes, RS, blanks.
std::string MixedText(size_t size, uint32_t seed) {
  static const char* const kPieces[] = {"園", "達", "郵", "魚", "@a", "_", "]", "~", "\x81",
                                        "\xFE", "\x1E", " ", "山田", "a", "\x88@", "\xDF_"};
  std::string out;
  uint32_t x = seed;
  while (out.size() < size) {
    x = x * 1664525u + 1013904223u;
    out.append(kPieces[(x >> 20) % (sizeof kPieces / sizeof *kPieces)]);
  }
  return out;
}

TEST(GbkFindTest, AgreesWithTheWalkByCharacters) {
  const std::string patterns[] = {"@", "@a", "_", "]", "~", "園", "山田", "\x88@", "a",
                                  "\x1E", "@\x81", "~~"};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const std::string text = MixedText(200 + seed * 7, seed);
    std::vector<size_t> boundaries;
    for (size_t i = 0; i < text.size(); i += gbk::CharLen(text, i)) boundaries.push_back(i);
    for (const std::string& pattern : patterns) {
      for (size_t from : boundaries) {
        ASSERT_EQ(WalkFind(text, pattern, from), gbk::Find(text, pattern, from))
            << testing_support::Readable(pattern) << " from " << from << " in "
            << testing_support::Readable(text);
      }
    }
  }
}

// The byte search answers what string_view::find answers, for texts of
// every length over the first blocks, every starting place (past the end
// too) and patterns that stand right in front of and behind the text: the
// texts are views into a longer text, so a hit read past the end shows.
TEST(GbkFindBytesTest, AgreesWithThePlainFind) {
  const std::string patterns[] = {"@", "\x1E", "@a", "aa", "\x1E" "ID=", "a@a", "\x1E" "\x1E", "~~~"};
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    const std::string whole = MixedText(120, seed) + "aa@a\x1E" "ID=\x1E" "\x1E~~~";
    for (size_t begin : {size_t{0}, size_t{3}, size_t{17}}) {
      for (size_t size = 0; begin + size <= whole.size(); ++size) {
        const std::string_view text = std::string_view(whole).substr(begin, size);
        for (const std::string& pattern : patterns) {
          for (size_t from = 0; from <= text.size() + 1; ++from) {
            ASSERT_EQ(text.find(pattern, from), gbk::FindBytes(text, pattern, from))
                << testing_support::Readable(pattern) << " from " << from << " in "
                << testing_support::Readable(text);
          }
        }
      }
    }
  }
}

// Removing in place leaves what replacing every hit by nothing leaves,
// the stretches between hits kept whole and a trail byte never cut.
TEST(GbkEraseAllTest, LeavesWhatReplacingByNothingLeaves) {
  const std::string patterns[] = {"@", "@a", "_", "園", "\x88@", "a", "\x1E", "~~", "  "};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const std::string text = MixedText(seed * 5, seed);
    for (const std::string& pattern : patterns) {
      std::string erased = text;
      gbk::EraseAll(erased, pattern);
      ASSERT_EQ(gbk::ReplaceAll(text, pattern, ""), erased)
          << testing_support::Readable(pattern) << " in " << testing_support::Readable(text);
    }
  }
}

}  // namespace
