// The one-pass ranges over items and groups: on well-formed texts they give
// exactly what GetItem and GetGroup give for n = 0, 1, ...; a value reading
// "_END_" is data; unclosed groups do not overlap.
#include <gtest/gtest.h>

#include <vector>

#include "convert/engine/nii_ranges.h"
#include "engine_test_util.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;

namespace {

std::vector<std::string> ItemValues(std::string_view text, std::string_view tag) {
  std::vector<std::string> out;
  for (std::string_view value : convert::Items(text, tag)) out.emplace_back(value);
  return out;
}

std::vector<std::string> GroupContents(std::string_view text, std::string_view open,
                                       std::string_view close) {
  std::vector<std::string> out;
  for (std::string_view content : convert::Groups(text, open, close)) out.emplace_back(content);
  return out;
}

// What the indexed lookups answer for n = 0, 1, ... up to the first "_END_".
std::vector<std::string> IndexedItems(const std::string& text, const std::string& tag) {
  Toolkit t;
  std::vector<std::string> out;
  for (int n = 0;; ++n) {
    std::string value = t.rt.GetItem(text, RS, tag, n);
    if (value == "_END_") return out;
    out.push_back(value);
  }
}

std::vector<std::string> IndexedGroups(const std::string& text, const std::string& open,
                                       const std::string& close) {
  Toolkit t;
  std::vector<std::string> out;
  for (int n = 0;; ++n) {
    std::string content = t.rt.GetGroup(text, RS, open, close, n);
    if (content == "_END_") return out;
    out.push_back(content);
  }
}

TEST(NiiRangesTest, AgreeWithTheIndexedLookups) {
  const std::string texts[] = {
      "_DBNAME_=BOOK" + Items({"<VOLG>", "VOL=1", "ISBN=4-1", "</VOLG>", "NOTE=a", "<VOLG>",
                               "VOL=2", "</VOLG>", "NOTE=", "NOTE=b"}),
      Items({"NOTE=\x81", "NOTE=東京", "<VOLG>", "</VOLG>", "<VOLG>"}),  // lone lead byte, open at the end
      Items({"<VOLG>", "NOTE=x", "</VOLG>", "</VOLG>", "NOTE=y"}),      // a close too many
      Items({"<VOLG>", "VOL=3"}),                                       // no close
      Items({"NOTE=last"}) + std::string(1, RS),
      "NOTE=not an item" + Items({"XNOTE=no", "NOTES=no", "NOTE=yes"}),
      Items({"NOTE"}),
      "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing_support::Readable(text));
    for (const char* tag : {"NOTE=", "VOL=", "ISBN="})
      EXPECT_EQ(IndexedItems(text, tag), ItemValues(text, tag)) << tag;
    EXPECT_EQ(IndexedGroups(text, "<VOLG>", "</VOLG>"), GroupContents(text, "<VOLG>", "</VOLG>"));
  }
}

// The ranges keep their keys themselves: tags of every length, whose texts
// are gone before the walk, still find exactly their own items and groups.
TEST(NiiRangesTest, KeepTagsOfEveryLength) {
  for (size_t length = 1; length <= 40; ++length) {
    std::string name;
    for (size_t i = 0; i < length; ++i) name += static_cast<char>('A' + i % 26);
    const std::string shorter = name.substr(0, length - 1), other = shorter + "z";
    const std::string text =
        Items({other + "=no", name + "=1", "<" + other + ">", "<" + name + ">", "VOL=2",
               "</" + name + ">", name + "=3", shorter + "=no"});
    SCOPED_TRACE(length);
    std::vector<std::string> items, groups;
    for (std::string_view value : convert::Items(text, std::string(name + "="))) items.emplace_back(value);
    for (std::string_view content :
         convert::Groups(text, std::string("<" + name + ">"), std::string("</" + name + ">")))
      groups.emplace_back(content);
    EXPECT_EQ((std::vector<std::string>{"1", "3"}), items);
    EXPECT_EQ((std::vector<std::string>{Items({"VOL=2"})}), groups);
  }
}

TEST(NiiRangesTest, EndMarkerIsData) {
  const std::string text = Items({"NOTE=a", "NOTE=_END_", "NOTE=b"});
  EXPECT_EQ((std::vector<std::string>{"a", "_END_", "b"}), ItemValues(text, "NOTE="));
}

TEST(NiiRangesTest, UnclosedGroupsDoNotOverlap) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> groups;
  };
  const Case cases[] = {
      {"a second open before the close",
       Items({"<PUB>", "PUBL=a", "<PUB>", "PUBL=b", "</PUB>"}),
       {Items({"PUBL=a"}), Items({"PUBL=b"})}},
      {"bare opens, then one item",
       Items({"<PUB>", "<PUB>", "<PUB>", "PUBL=x"}),
       {"", "", Items({"PUBL=x"})}},
      {"no close at all", Items({"<PUB>", "PUBL=a", "<PUB>", "PUBL=b"}),
       {Items({"PUBL=a"}), Items({"PUBL=b"})}},
      {"closed, then unclosed", Items({"<PUB>", "PUBL=a", "</PUB>", "<PUB>", "PUBL=b"}),
       {Items({"PUBL=a"}), Items({"PUBL=b"})}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.groups, GroupContents(c.text, "<PUB>", "</PUB>")) << c.what;
  }
}

// Many unclosed groups: every item is in one group at most, so what the
// groups hold together is no larger than the text.
TEST(NiiRangesTest, UnclosedGroupsHoldEachItemOnce) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += Items({"<PUB>"});
  text += Items({"PUBL=" + std::string(10000, 'x')});
  size_t held = 0, groups = 0;
  for (std::string_view content : convert::Groups(text, "<PUB>", "</PUB>")) {
    held += content.size();
    ++groups;
  }
  EXPECT_EQ(2000u, groups);
  EXPECT_EQ(10006u, held);
}

}  // namespace
