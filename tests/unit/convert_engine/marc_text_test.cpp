// Building and reading CNMARC record texts.
#include <gtest/gtest.h>

#include <cstdint>

#include "convert/engine/subfield_reader.h"
#include "engine_test_util.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;
using convert::FieldPlace;
using convert::SubfieldStop;

namespace {

const std::string kLeader = "00000nas0 2200000   45  ";

std::string Field(const std::string& tag, const std::string& text) {
  return std::string(1, RS) + tag + text;
}

TEST(InsertFieldTest, KeepsTagOrder) {
  Toolkit t;
  t.state.outputRecord = kLeader + Field("001", "x") + Field("100", "  @a1") + Field("300", "  @an");
  t.rt.InsertField("200", "1 @aA", FieldPlace::kLastOfTag);
  EXPECT_GBK_EQ(kLeader + Field("001", "x") + Field("100", "  @a1") + Field("200", "1 @aA") +
                    Field("300", "  @an"),
                t.state.outputRecord);
  t.rt.InsertField("200", "1 @aB", FieldPlace::kLastOfTag);
  t.rt.InsertField("200", "1 @aC", FieldPlace::kFirstOfTag);
  EXPECT_GBK_EQ(kLeader + Field("001", "x") + Field("100", "  @a1") + Field("200", "1 @aC") +
                    Field("200", "1 @aA") + Field("200", "1 @aB") + Field("300", "  @an"),
                t.state.outputRecord);
}

TEST(InsertFieldTest, LeaderOnlyAppendsAndHighTagsGoLast) {
  Toolkit t;
  t.state.outputRecord = kLeader;
  t.rt.InsertField("801", " 0@aJP", FieldPlace::kLastOfTag);
  t.rt.InsertField("005", "20240101", FieldPlace::kLastOfTag);
  t.rt.InsertField("920", "", FieldPlace::kLastOfTag);
  EXPECT_GBK_EQ(kLeader + Field("005", "20240101") + Field("801", " 0@aJP") + Field("920", ""),
                t.state.outputRecord);
}

// The place of a new field as the walk from the front finds it: in front of
// the first field of a greater tag (or of the same tag, when before is 1).
std::string InsertedFromTheFront(std::string record, const std::string& tag,
                                 const std::string& text, FieldPlace before) {
  for (size_t i = kLeader.size(); i + 3 < record.size(); ++i) {
    if (record[i] != RS) continue;
    int order = record.compare(i + 1, 3, tag);
    if (order > 0 || (order == 0 && before == FieldPlace::kFirstOfTag))
      return record.insert(i, Field(tag, text));
  }
  return record + Field(tag, text);
}

// Runs of one tag, jumps back to lower tags, fields put before their tag's:
// every insertion lands where the walk from the front puts it.
TEST(InsertFieldTest, AgreesWithTheWalkFromTheFront) {
  const char* const tags[] = {"001", "200", "200", "300", "200", "701", "701", "300", "423",
                              "423", "410", "701", "005", "801", "300", "517", "517", "200"};
  uint32_t x = 7;
  for (int round = 0; round < 20; ++round) {
    Toolkit t;
    t.state.outputRecord = kLeader;
    std::string expected = kLeader;
    for (int i = 0; i < 40; ++i) {
      x = x * 1664525u + 1013904223u;
      const std::string tag = tags[(x >> 16) % (sizeof tags / sizeof *tags)];
      const FieldPlace before =
          (x >> 8) % 5 == 0 ? FieldPlace::kFirstOfTag : FieldPlace::kLastOfTag;
      const std::string text = " 0@a" + std::to_string(i);
      expected = InsertedFromTheFront(expected, tag, text, before);
      t.rt.InsertField(tag, text, before);
      ASSERT_EQ(expected, t.state.outputRecord) << "round " << round << ", insertion " << i;
    }
  }
}

// A run of fields put in at once lands exactly where putting them in one by
// one puts them, the hint for the next insertion included: behind fields of
// lower and equal tags, before their tag's fields, with an RS inside a field,
// and for tags that are not three bytes.
TEST(InsertFieldTest, FieldsAtOnceAgreeWithOneByOne) {
  const char* const tags[] = {"001", "200", "300", "423", "423", "701", "801", "42", "4234"};
  uint32_t x = 11;
  for (int round = 0; round < 60; ++round) {
    Toolkit once, single;
    once.state.outputRecord = single.state.outputRecord = kLeader;
    for (int i = 0; i < 12; ++i) {
      x = x * 1664525u + 1013904223u;
      const std::string tag = tags[(x >> 16) % (sizeof tags / sizeof *tags)];
      const FieldPlace before =
          (x >> 8) % 4 == 0 ? FieldPlace::kFirstOfTag : FieldPlace::kLastOfTag;
      std::vector<std::string> fields;
      for (uint32_t n = (x >> 4) % 4; n > 0; --n)
        fields.push_back(" 0@a" + std::to_string(i) + "." + std::to_string(n));
      if ((x >> 12) % 7 == 0 && !fields.empty()) fields[(x >> 20) % fields.size()].insert(2, 1, RS);
      once.rt.InsertFields(tag, fields, before);
      for (const std::string& f : fields) single.rt.InsertField(tag, f, before);
      ASSERT_EQ(single.state.outputRecord, once.state.outputRecord)
          << "round " << round << ", step " << i;
      ASSERT_EQ(single.state.fieldInsertHint, once.state.fieldInsertHint) << "round " << round;
      // A following field of another tag lands the same way from the hint.
      once.rt.InsertField("300", "  @ax", FieldPlace::kLastOfTag);
      single.rt.InsertField("300", "  @ax", FieldPlace::kLastOfTag);
      ASSERT_EQ(single.state.outputRecord, once.state.outputRecord) << "round " << round;
    }
  }
}

// Pending fields of alternating tags land exactly where putting them in one
// by one puts them, the hint included: into records in tag order, out of
// it, with short fields, an RS inside a field and tags not three bytes.
TEST(InsertFieldTest, PendingFieldsAgreeWithOneByOne) {
  const char* const tags[] = {"001", "200", "300", "300", "517", "517", "513", "701", "42", "5170"};
  const std::string starts[] = {
      kLeader,
      kLeader + Field("001", "x") + Field("300", "  @an") + Field("517", "1 @aT") + Field("801", "x"),
      kLeader + Field("517", "1 @aT") + Field("300", "  @an") + Field("200", "1 @aA"),
      kLeader + Field("001", "x") + Field("30", "") + Field("517", "1 @aT"),
      kLeader + Field("001", "x") + Field("517", "1 @aT") + Field("7", "")};
  uint32_t x = 5;
  for (int round = 0; round < 200; ++round) {
    Toolkit once, single;
    once.state.outputRecord = single.state.outputRecord = starts[round % 5];
    convert::PendingFields pending;
    std::vector<std::pair<std::string, std::string>> made;
    for (int i = (round / 5) % 30; i > 0; --i) {
      x = x * 1664525u + 1013904223u;
      std::string tag = tags[(x >> 16) % (sizeof tags / sizeof *tags)];
      std::string text = "1 @a" + std::to_string(i);
      if ((x >> 8) % 23 == 0) text.insert(2, 1, RS);
      if ((x >> 4) % 41 == 0) tag = "30" + std::string(1, RS);
      pending.Add(tag, text);
      made.emplace_back(tag, text);
    }
    once.rt.InsertFields(pending);
    for (const auto& [tag, text] : made) single.rt.InsertField(tag, text, FieldPlace::kLastOfTag);
    ASSERT_EQ(single.state.outputRecord, once.state.outputRecord) << "round " << round;
    ASSERT_EQ(single.state.fieldInsertHint, once.state.fieldInsertHint) << "round " << round;
    once.rt.InsertField("300", "  @ax", FieldPlace::kLastOfTag);
    single.rt.InsertField("300", "  @ax", FieldPlace::kLastOfTag);
    ASSERT_EQ(single.state.outputRecord, once.state.outputRecord) << "round " << round;
  }
}

TEST(GetFieldTest, NthFieldOrEmpty) {
  Toolkit t;
  std::string rec = kLeader + Field("200", "1 @aA") + Field("701", " 0@aX") + Field("701", " 0@aY");
  EXPECT_EQ("1 @aA", t.rt.GetField(rec, "200", 0));
  EXPECT_EQ(" 0@aY", t.rt.GetField(rec, "701", 1));
  EXPECT_EQ("", t.rt.GetField(rec, "701", 2));
  EXPECT_EQ("", t.rt.GetField(rec, "700", 0));
  EXPECT_EQ("", t.rt.GetField("short", "200", 0));
}

TEST(GetSubfieldTest, ToNextMarkOrSameMark) {
  Toolkit t;
  const std::string f = "  @aX@bY@aZ";
  EXPECT_EQ("X", t.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 0));
  EXPECT_EQ("X@bY", t.rt.GetSubfield(f, "@a", SubfieldStop::kSameMark, 0));
  EXPECT_EQ("Z", t.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 1));
  EXPECT_EQ("", t.rt.GetSubfield(f, "@c", SubfieldStop::kAnyMark, 0));
  EXPECT_EQ("", t.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 2));
}

// Every occurrence counts, also one right behind a short value.
TEST(GetSubfieldTest, CloseRepeatsAreFound) {
  Toolkit t;
  const std::string f = "  @aX@aY@a@aW";
  EXPECT_EQ("X", t.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 0));
  EXPECT_EQ("Y", t.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 1));
  EXPECT_EQ("", t.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 2));
  EXPECT_EQ("W", t.rt.GetSubfield(f, "@a", SubfieldStop::kAnyMark, 3));
  EXPECT_EQ("  @aX@a@aW", t.rt.DeleteSubfield(f, "@a", 1));
  EXPECT_EQ("  @aX@aY@aW", t.rt.DeleteSubfield(f, "@a", 2));
}

TEST(GetSubfieldTest, IndicatorsAreNotSearched) {
  Toolkit t;
  EXPECT_EQ("", t.rt.GetSubfield("@a", "@a", SubfieldStop::kAnyMark, 0));
  EXPECT_EQ("B", t.rt.GetSubfield("@a@aB", "@a", SubfieldStop::kAnyMark, 0));
}

TEST(DeleteSubfieldTest, Table) {
  Toolkit t;
  struct Case {
    std::string field, mark;
    int n;
    std::string expected;
  } cases[] = {
      {"  @aX@bY@aZ", "@b", 0, "  @aX@aZ"},
      {"  @aX@bY@aZ", "@a", 1, "  @aX@bY"},
      {"  @aX@bY@aZ", "@a", 0, "  @bY@aZ"},
      {"  @aX@bY@aZ", "@c", 0, "  @aX@bY@aZ"},
      {"  @aX", "@a", 3, "  @aX"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, t.rt.DeleteSubfield(c.field, c.mark, c.n));
}

TEST(InsertSubfieldTest, CodeOrder) {
  Toolkit t;
  struct Case {
    std::string field, mark, value, expected;
  } cases[] = {
      {"  @aX@dY", "@b", "B", "  @aX@bB@dY"},
      {"  @aX@AR@bY", "@A", "S", "  @aX@AR@AS@bY"},
      {"  @aX@bY", "@A", " R ", "  @aX@AR@bY"},
      {"  @aX@zY@1Z", "@2", "T", "  @aX@zY@1Z@2T"},
      {"  @aX@zY@1Z", "@?", "Q", "  @aX@zY@?Q@1Z"},
      {"  @aX", "@b", "   ", "  @aX@b"},
      {"  ", "@a", "X", "  @aX"},
      // The last subfield is compared, even with a one-byte value.
      {"  @bY", "@a", "X", "  @aX@bY"},
      {"  @aX@c1", "@b", "B", "  @aX@bB@c1"},
      // A three-byte mark has no place in code order: appended.
      {"  @aX@bY", ",@b", "Z", "  @aX@bY,@bZ"},
      // A subfield without a code of its own is passed over.
      {"  @aX@", "@b", "B", "  @aX@@bB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, t.rt.InsertSubfield(c.field, c.mark, c.value, 2)) << c.field << c.mark;
    std::string inPlace = c.field;
    convert::InsertSubfieldIn(inPlace, c.mark, c.value, 2);
    EXPECT_EQ(c.expected, inPlace) << c.field << c.mark;
  }
}

// The "@" that is the trail byte of 園 (88 40) is no subfield mark.
TEST(InsertSubfieldTest, TrailByteAtIsNoMark) {
  Toolkit t;
  const std::string f = "  @a幼稚園2010";
  EXPECT_GBK_EQ("  @a幼稚園2010@Aヨウチエン 2010", t.rt.InsertSubfield(f, "@A", "ヨウチエン 2010", 2));
  // A "@" trail would rank "2" (a digit) above "b" and take the place.
  EXPECT_GBK_EQ("  @a幼稚園2010@bX", t.rt.InsertSubfield(f, "@b", "X", 2));
  std::string inPlace = f;
  convert::InsertSubfieldIn(inPlace, "@b", "X", 2);
  EXPECT_GBK_EQ("  @a幼稚園2010@bX", inPlace);
  const std::string full = "  @a幼稚園2010@Aヨウチエン 2010";
  EXPECT_GBK_EQ("幼稚園2010", t.rt.GetSubfield(full, "@a", SubfieldStop::kAnyMark, 0));
  EXPECT_GBK_EQ("ヨウチエン 2010", t.rt.GetSubfield(full, "@A", SubfieldStop::kAnyMark, 0));
  EXPECT_GBK_EQ("  @Aヨウチエン 2010", t.rt.DeleteSubfield(full, "@a", 0));
  EXPECT_EQ("", t.rt.GetSubfield(full, "@2", SubfieldStop::kAnyMark, 0));
}

TEST(InsertSubfieldTest, StartZeroForTextsWithoutIndicators) {
  Toolkit t;
  EXPECT_EQ("@aX@eY", t.rt.InsertSubfield("@eY", "@a", "X", 0));
  EXPECT_EQ("@eY@aX", t.rt.InsertSubfield("@eY", "@a", "X", 2));
}

TEST(MoveUppercaseSubfieldsTest, Table) {
  Toolkit t;
  struct Case {
    std::string field, expected;
  } cases[] = {
      {"  @aX@eY@AR", "  @aX@AR@eY"},
      {"  @aX@AR", "  @aX@AR"},
      {"  @AR@aX", "  @AR@aX"},
      {"  @aX@eY@AR@ES", "  @aX@AR@eY@ES"},
      {"  @a幼稚園@eY@Aヨウチエン", "  @a幼稚園@Aヨウチエン@eY"},
      {"", ""},
      {"  @a", "  @a"},
  };
  for (const auto& c : cases) EXPECT_GBK_EQ(c.expected, t.rt.MoveUppercaseSubfields(c.field));
}

}  // namespace

namespace {

// The one-walk readers give what the indexed ones give for n = 0, 1, ...
TEST(OneWalkReadersTest, AgreeWithTheIndexedOnes) {
  Toolkit t;
  const std::string fields[] = {"1 @aA@Aa@cB@fb@cC@c@aD", "  @a園@a@a", "@a", "", "12@c@c",
                                "1 @a桜@A@e x@E", "1 @a園@c園@cx@@c@", "@c@c", "1 @a\x81@c@@cy@c",
                                "1 @a\x81\x81@cz\x81\x81\x81@cw@c\x81"};
  for (const std::string& field : fields) {
    for (const char* mark : {"@a", "@c", "@A", "@", "@@"}) {
      for (SubfieldStop toNext : {SubfieldStop::kSameMark, SubfieldStop::kAnyMark}) {
        const std::vector<std::string> all = t.rt.GetSubfields(field, mark, toNext);
        for (size_t n = 0; n <= all.size(); ++n) {
          EXPECT_EQ(n < all.size() ? all[n] : "",
                    t.rt.GetSubfield(field, mark, toNext, static_cast<int>(n)))
              << testing_support::Readable(field) << " " << mark << " " << n;
        }
        convert::SubfieldReader reader(field, mark, toNext);
        std::vector<std::string> read;
        for (std::string_view value; reader.Next(value);) read.emplace_back(value);
        EXPECT_EQ(all, read) << testing_support::Readable(field) << " " << mark << " "
                             << (toNext == SubfieldStop::kAnyMark ? "any" : "same");
      }
    }
  }
  const std::string record = kLeader + Field("200", "1 @aA") + Field("701", " 0@aX") +
                             Field("701", "") + Field("701", " 0@aY") + Field("7010", "z");
  const std::vector<std::string> names = t.rt.GetFields(record, "701");
  ASSERT_EQ(4u, names.size());
  for (size_t n = 0; n <= names.size(); ++n)
    EXPECT_EQ(n < names.size() ? names[n] : "", t.rt.GetField(record, "701", static_cast<int>(n)));
  std::string many;  // more separators than the list is first made for
  for (int i = 0; i < 40; ++i) many += std::to_string(i) + " . ";
  for (const std::string& text : {std::string("a . b . "), std::string(" . "), std::string(),
                                 std::string("a"), std::string("a . . b"),
                                 std::string("園 . 桜"), many, many + "end"}) {
    const std::vector<std::string> pieces = t.rt.GetStringFields(text, " . ");
    for (size_t n = 0; n <= pieces.size() + 1; ++n) {
      EXPECT_EQ(n < pieces.size() ? pieces[n] : "",
                t.rt.GetStringField(text, " . ", static_cast<int>(n)))
          << testing_support::Readable(text) << " " << n;
    }
  }
}

}  // namespace
