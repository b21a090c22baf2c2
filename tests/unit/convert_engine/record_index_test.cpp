// The record index answers what the plain search answers, for every key and
// every starting place, and the lookups give the same through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_index.h"
#include "engine_test_util.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;

namespace {

// Items of a few tags, group marks and odd bytes, with RS between.
std::string MixedRecord(uint32_t seed, int items = 60) {
  static const char* const kItems[] = {"<PUB>", "</PUB>", "PUBL=東京", "PUBP=", "NOTE=a",
                                       "NOTE", "N", "<PUB>x", "ID=1", "", "\x81", "TRR=x",
                                       "PTBTRR=y", "<TR>", "</TR>", "</", "<"};
  std::string out = "_DBNAME_=BOOK";
  uint32_t x = seed;
  for (int i = 0; i < items; ++i) {
    x = x * 1664525u + 1013904223u;
    out.push_back(RS);
    out.append(kItems[(x >> 20) % (sizeof kItems / sizeof *kItems)]);
  }
  if (seed % 2) out.push_back(RS);  // an RS at the very end
  return out;
}

TEST(RecordIndexTest, FindsWhatThePlainSearchFinds) {
  const std::string keys[] = {"\x1E<PUB>", "\x1E</PUB>", "\x1ENOTE=",  "\x1EN",  "\x1E",
                              "\x1ETRR=",  "\x1E\x81",   "PUBL=",       "\x1EZZ=", "\x1E<PUB>x",
                              "\x1E</",    "\x1E</T",    "\x1E<"};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const std::string text = MixedRecord(seed);
    const convert::RecordIndex index(text);
    for (const std::string& key : keys) {
      for (size_t from = 0; from <= text.size() + 1; ++from) {
        ASSERT_EQ(text.find(key, from), index.Find(key, from))
            << testing_support::Readable(key) << " from " << from;
      }
    }
  }
}

// The last item may lack its closing RS (hostile text): an item of three
// bytes right at the end is still found through the index.
TEST(RecordIndexTest, FindsAShortItemAtTheVeryEnd) {
  const std::string text = "_DBNAME_=BOOK\x1ENOTE=a\x1EID=";
  const convert::RecordIndex index(text);
  for (const std::string key : {"\x1EID=", "\x1ENOTE="}) {
    for (size_t from = 0; from <= text.size(); ++from)
      EXPECT_EQ(text.find(key, from), index.Find(key, from)) << testing_support::Readable(key) << " from " << from;
  }
}

// Texts of every length over the first blocks of the walk, cut anywhere:
// an RS is indexed wherever it stands, at a block's first or last byte and
// three bytes from the end too.
TEST(RecordIndexTest, FindsWhatThePlainSearchFindsInTextsOfEveryLength) {
  const std::string keys[] = {"\x1E" "AB=", "\x1E" "B=\x1E", "\x1E" "=\x1E" "A"};
  for (const std::string item : {"\x1E" "AB=", "\x1E" "AB=x", "\x1E" "AB=xyz", "\x1E" "AB=\x1E"}) {
    std::string whole;
    while (whole.size() < 70) whole += item;
    for (size_t size = 0; size <= whole.size(); ++size) {
      const std::string text = whole.substr(0, size);
      const convert::RecordIndex index(text);
      for (const std::string& key : keys) {
        for (size_t from = 0; from <= text.size(); ++from) {
          ASSERT_EQ(text.find(key, from), index.Find(key, from))
              << testing_support::Readable(text) << " " << testing_support::Readable(key) << " from " << from;
        }
      }
    }
  }
}

// A record of thousands of items is indexed whole, its last items too.
TEST(RecordIndexTest, FindsInALongRecordWhatThePlainSearchFinds) {
  const std::string keys[] = {"\x1E<PUB>", "\x1E</PUB>", "\x1ENOTE=", "\x1ETRR=", "\x1E</TR>"};
  const std::string text = MixedRecord(7, 3000);
  const convert::RecordIndex index(text);
  for (const std::string& key : keys) {
    for (size_t from = 0; from <= text.size() + 1; from += 61) {
      ASSERT_EQ(text.find(key, from), index.Find(key, from))
          << testing_support::Readable(key) << " from " << from;
    }
    ASSERT_EQ(text.rfind(key), index.Find(key, text.rfind(key)));
  }
}

// A part of the record searched through the index finds only hits that lie
// wholly inside the part, as a plain search of the part does: the parts end
// anywhere, in the middle of a key too.
TEST(RecordIndexTest, FindsInAPartWhatThePlainSearchOfThePartFinds) {
  const std::string keys[] = {"\x1E<PUB>", "\x1E</PUB>", "\x1ENOTE=", "\x1E",
                              "\x1ETRR=",   "PUBL=",      "\x1E</",     "\x1E</TR>"};
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    const std::string text = MixedRecord(seed);
    const convert::RecordIndex index(text);
    const std::string_view whole(text);
    for (size_t begin = 0; begin < text.size(); begin += 7) {
      for (size_t length : {size_t{0}, size_t{5}, size_t{23}, text.size() - begin}) {
        const std::string_view part = whole.substr(begin, length);
        ASSERT_TRUE(index.Spans(part));
        for (const std::string& key : keys) {
          for (size_t from = 0; from <= part.size() + 1; from += 3) {
            ASSERT_EQ(part.find(key, from), index.FindIn(part, key, from))
                << testing_support::Readable(key) << " in " << begin << "+" << length;
          }
        }
      }
    }
    EXPECT_FALSE(index.Spans(std::string(text)));
  }
}

TEST(RecordIndexTest, LookupsAgreeWithAndWithoutTheIndex) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    Toolkit t;
    t.state.workRecord = MixedRecord(seed);
    std::vector<std::string> plain, indexed;
    auto read = [&](std::vector<std::string>& out) {
      for (std::string_view g : convert::Groups(t.state, "<PUB>", "</PUB>")) out.emplace_back(g);
      for (std::string_view v : convert::Items(t.state, "NOTE=")) out.emplace_back(v);
      for (int n = 0; n < 4; ++n) {
        out.push_back(t.rt.GetItem(t.state.workRecord, RS, "PUBL=", n));
        out.push_back(t.rt.GetGroup(t.state.workRecord, RS, "<TR>", "</TR>", n));
      }
      // Lookups in views into the record (the groups) stay inside them.
      for (std::string_view g : convert::Groups(t.state, "<PUB>", "</PUB>")) {
        for (std::string_view part : {g, g.substr(0, g.size() / 2)}) {
          out.push_back(t.rt.GetItem(part, RS, "PUBL=", 0));
          out.push_back(t.rt.GetItem(part, RS, "N", 1));
          out.push_back(t.rt.GetGroup(part, RS, "<TR>", "</TR>", 0));
        }
      }
    };
    read(plain);
    {
      convert::IndexScope scope(t.state);
      ASSERT_NE(nullptr, t.state.workIndex);
      read(indexed);
    }
    EXPECT_EQ(nullptr, t.state.workIndex);
    EXPECT_EQ(plain, indexed);
  }
}

}  // namespace
