// Which NDC field texts a later one supersedes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "convert/builders/later_editions.h"

namespace {

// The rule itself, text against every later text.
std::vector<bool> PairByPair(const std::vector<std::string>& texts) {
  std::vector<bool> out(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size() && !out[i]; ++j) {
      const std::string& x = texts[i];
      const std::string& y = texts[j];
      if (y.empty() || x.empty() || x.size() < y.size() - 1) continue;
      out[i] = x.compare(0, y.size() - 1, y, 0, y.size() - 1) == 0 &&
               static_cast<unsigned char>(y.back()) > static_cast<unsigned char>(x.back());
    }
  }
  return out;
}

TEST(LaterEditionsTest, ALaterEditionDropsTheEarlier) {
  const struct {
    std::vector<std::string> texts;
    std::vector<bool> superseded;
  } cases[] = {
      {{"  @2NDC8@a913.6", "  @2NDC9@a913.6"}, {false, false}},
      {{"  @a913.6@2NDC8", "  @a913.6@2NDC9"}, {true, false}},
      {{"  @a913.6@2NDC9", "  @a913.6@2NDC8"}, {false, false}},
      {{"abc", "ab"}, {false, false}},
      {{"abc", "abd"}, {true, false}},
      {{"abc", "abcd"}, {true, false}},   // a front of all of x
      {{"abc", "abcde"}, {false, false}}, // a front longer than x
      {{"ab", "c"}, {true, false}},       // the empty front
      {{"", "a", ""}, {false, false, false}},
      {{"x\xFF", "x\x80"}, {false, false}},
      {{"x\x80", "x\xFF"}, {true, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.superseded, convert::SupersededByLater(c.texts)) << c.texts.front();
    EXPECT_EQ(c.superseded, PairByPair(c.texts)) << c.texts.front();
  }
}

// Texts over a few letters, so that fronts share stretches and split one
// another: the answer agrees with the rule for short and long lists.
TEST(LaterEditionsTest, AgreesWithThePairByPairRule) {
  uint32_t x = 3;
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> texts(1 + round % 40);
    for (std::string& t : texts) {
      x = x * 1664525u + 1013904223u;
      for (uint32_t n = (x >> 24) % 7; n > 0; --n) {
        x = x * 1664525u + 1013904223u;
        t.push_back("ab\x90"[(x >> 16) % 3]);
      }
    }
    ASSERT_EQ(PairByPair(texts), convert::SupersededByLater(texts)) << "round " << round;
  }
}

}  // namespace
