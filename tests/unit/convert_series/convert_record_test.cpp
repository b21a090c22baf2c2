// ConvertRecord: the tables, the leader, the builders in their order and the
// warnings in builder order; the virtual points the monograph converter uses.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "series_test_util.h"
#include "tests/support/gbk_print.h"

using namespace series_test;
using convert::CSeriesConverter;

namespace {

// Runs one whole conversion on a state of its own under the fixed clock, so equal input gives
// equal output. If out is given, it receives a copy of the finished state, for tests that read the
// warnings or the raw record.
std::vector<Field> Convert(const std::string& work, convert::ConversionState* out = nullptr) {
  convert::ScopedConversionClock clock(FixedTime());
  convert::ConversionState state;
  convert::BuildVariantTable(state);
  state.workRecord = work;
  CSeriesConverter converter(state, "/app");
  converter.ConvertRecord();
  if (out) *out = state;
  return Fields(state.outputRecord);
}

// 200 and 210 are expected with no content, not even indicators. 101, 106 and 110 consist of their
// defaults; 005, 100 and 801 also need the clock.
TEST(ConvertRecordTest, EmptyRecordGivesTheFieldsThatNeedNoInput) {
  const std::vector<Field> expected = {
      {"005", std::string(kFixedStamp)},
      {"100", "  @a" + std::string(kFixedDate) + "a    9999km y0jpny50      da"},
      {"101", "0 @ajpn"},
      {"106", "  @ar"},
      {"110", "  @azyy    0yd0"},
      {"200", ""},
      {"210", ""},
      {"801", " 0@aJP@bNII@c" + std::string(kFixedDate)},
  };
  for (const std::string& work : {std::string(), std::string("_DBNAME_=SERIAL")}) {
    convert::ConversionState state;
    EXPECT_EQ(expected, Convert(work, &state)) << work;
    EXPECT_EQ(convert::kSerialLeader, state.outputRecord.substr(0, 24));
    EXPECT_EQ("", state.conversionWarnings);
  }
}

// Checked through two builders, neither of which may see the escape: ◆U00E9;; is é at the end of
// the title, ◆U00E8;; is è directly before another character of the publisher.
TEST(ConvertRecordTest, EscapesAreReplacedBeforeTheFirstBuilder) {
  convert::ConversionState state;
  auto fields = Convert(Record({"<TR>", "TRD=Caf◆U00E9;;", "</TR>", "<PUB>", "PUBL=◆U00E8;;社",
                                "</PUB>"}),
                        &state);
  EXPECT_GBK_EQ("1 @aCafé", FieldsOf(state.outputRecord, "200").at(0));
  EXPECT_GBK_EQ("  @cè社", FieldsOf(state.outputRecord, "210").at(0));
}

// XISSN= stands first in the record, yet its warning comes last: the 010 builder runs before the
// 011 builder and warns once for each of the two groups.
TEST(ConvertRecordTest, WarningsStandInBuilderOrder) {
  convert::ConversionState state;
  Convert(Record({"XISSN=12345678", "<VOLG>", "XISBN=1", "</VOLG>", "<VOLG>", "XISBN=2",
                  "</VOLG>"}),
          &state);
  EXPECT_EQ((std::vector<std::string>{std::string(convert::kIsbnWarning),
                                      std::string(convert::kIsbnWarning),
                                      std::string(convert::kIssnWarning)}),
            WarningLines(state.conversionWarnings));
}

TEST(ConvertRecordTest, FieldsStandInTagOrderAndRepeatAlike) {
  // The items are not in tag order: the VOLG group stands last and must still come out as 010,
  // third in the list.
  const std::string work =
      Record({"ID=AN1", "CNTRY=ja", "NBN=N1", "GPON=G1", "ISSN=12345678", "RNWDT=20200101",
              "<TR>", "TRD=題 / 編者", "</TR>", "ED=2版", "VLYR=1号-", "<PUB>", "PUBP=東京",
              "</PUB>", "<PHYS>", "PHYSS=21cm", "</PHYS>", "<PTBL>", "PTBTR=叢書", "PTBNO=3",
              "</PTBL>", "<VOLG>", "ISBN=4", "</VOLG>"});
  // The fields of the control, coded and descriptive builders; the later
  // builders (410 from the 225, for one) add theirs among them.
  const std::set<std::string> owned = {"001", "005", "010", "011", "020", "022", "035",
                                       "100", "101", "102", "106", "110", "200", "205",
                                       "207", "210", "215", "225", "801"};
  auto first = Convert(work);
  std::vector<std::string> tags;
  for (const Field& f : first) {
    if (owned.count(f.first)) tags.push_back(f.first);
  }
  EXPECT_EQ((std::vector<std::string>{"001", "005", "010", "011", "020", "022", "035", "100",
                                      "101", "102", "106", "110", "200", "205", "207", "210",
                                      "215", "225", "801"}),
            tags);
  // Compares the whole output, the fields left out by the filter included.
  EXPECT_EQ(first, Convert(work));
}

TEST(ConvertRecordTest, ThirtySevenDistinctBuilders) {
  convert::ConversionState state;
  CSeriesConverter converter(state, "/app");
  auto order = converter.BuilderOrder();
  ASSERT_EQ(37u, order.size());
  // Compared pair by pair, because pointers to members can be tested for equality but have no
  // order that a std::set could use.
  for (size_t i = 0; i < order.size(); ++i) {
    for (size_t j = i + 1; j < order.size(); ++j) EXPECT_NE(order[i], order[j]) << i << " " << j;
  }
  EXPECT_EQ(order[0], &CSeriesConverter::AdjustLeaderForSeries);
  EXPECT_EQ(order[13], &CSeriesConverter::AddTitleField);
  EXPECT_EQ(order[18], &CSeriesConverter::AddSeriesField);
  EXPECT_EQ(order[31], &CSeriesConverter::CollectResponsibilities);
  EXPECT_EQ(order[34], &CSeriesConverter::AddOriginatingSource);
  EXPECT_EQ(order[36], &CSeriesConverter::AddIssuedWithLinks);
}

// A converter built on this one the way the monograph converter is: its own
// leader, order and title parsing; the reused builders call the override.
class DerivedConverter : public CSeriesConverter {
 public:
  using CSeriesConverter::CSeriesConverter;
  // Assigns the whole output, so it has to run before a builder appends its field. The text has
  // the 24 bytes of a leader.
  void SetLeader() override { state_.outputRecord = "00000nam0 2200000   45  "; }
  std::span<const Builder> BuilderOrder() const override {
    // Static, because the returned span only points at the array, which must outlive the call. The
    // pointers name base members, but a call through a pointer to a virtual member reaches the
    // override, here AddRecordIdentifier.
    static const Builder builders[] = {&CSeriesConverter::AddRecordIdentifier,
                                       &CSeriesConverter::AddTitleField,
                                       &CSeriesConverter::AddSeriesField};
    return builders;
  }
  void AddRecordIdentifier() override {
    // The literal is split because a hex escape takes in all hex digits that follow: written
    // together, the digits of the tag would become part of the separator's escape.
    state_.outputRecord += "\x1E" "001" "03(NII)x";
  }
  std::string ParseTitleStatement(std::string_view statement,
                                  std::string_view) const override {
    return "@a<" + std::string(statement) + ">";
  }
};

TEST(ConvertRecordTest, ReusedBuildersCallTheOverrides) {
  convert::ConversionState state;
  state.workRecord = Record({"ID=X", "<TR>", "TRD=T", "</TR>", "<PTBL>", "PTBTR=S", "</PTBL>"});
  DerivedConverter converter(state, "/app");
  converter.ConvertRecord();
  EXPECT_EQ("00000nam0 2200000   45  ", state.outputRecord.substr(0, 24));
  // The indicators come from the base builders, the angle brackets from the overridden
  // ParseTitleStatement, which shows that 200 and 225 both call it. With no 005 or 100 in the
  // list, the base order was not used.
  EXPECT_EQ((std::vector<Field>{{"001", "03(NII)x"}, {"200", "1 @a<T>"}, {"225", "2 @a<S>"}}),
            Fields(state.outputRecord));
}

}  // namespace

namespace {

// A value that reads "_END_" is data: the notes behind it are still written,
// and the conversion reports the marker in its output.
TEST(ConvertRecordTest, AnItemReadingTheEndMarkerIsData) {
  // A loop that took the value _END_ for the end of the items would write only the first note.
  const std::string work = Record({"NOTE=a", "NOTE=_END_", "NOTE=b"});
  EXPECT_EQ((std::vector<std::string>{"  @aa", "  @a_END_", "  @ab"}),
            FieldsOf([&] {
              convert::ConversionState state;
              Convert(work, &state);
              return state.outputRecord;
            }(), "300"));
}

// One moment for every field that carries the time, however long the
// conversion runs: the clock is read once.
TEST(ConvertRecordTest, TheClockIsReadOncePerConversion) {
  int reads = 0;
  // Set by hand, as Convert would install its own fixed clock over this one. The lambda refers to
  // the local counter, so it must be taken out again before the test ends.
  convert::SetConversionClock([&reads] {
    ++reads;
    std::tm t = FixedTime();
    // The first read adds one second, which gives the 09 in the expected 005; a second read would
    // give 10.
    t.tm_sec += reads;  // a later moment at every read
    return t;
  });
  convert::ConversionState state;
  state.workRecord = Record({"ID=AN00000001"});
  CSeriesConverter converter(state, "/app");
  converter.ConvertRecord();
  convert::SetConversionClock({});
  // The count is needed beside the fields: 801 carries only the date, which a few seconds more
  // would not change.
  EXPECT_EQ(1, reads);
  EXPECT_EQ((std::vector<std::string>{"20240305060709.5"}), FieldsOf(state.outputRecord, "005"));
  EXPECT_EQ((std::vector<std::string>{" 0@aJP@bNII@c20240305"}), FieldsOf(state.outputRecord, "801"));
}

// The output records of two conversions, one behind the other, by one
// converter.
std::pair<std::string, std::string> ConvertBoth(const std::string& first,
                                                const std::string& second) {
  convert::ScopedConversionClock clock(FixedTime());
  convert::ConversionState state;
  convert::BuildVariantTable(state);
  CSeriesConverter converter(state, "/app");
  state.workRecord = first;
  converter.ConvertRecord();
  std::string firstOutput = state.outputRecord;
  state.workRecord = second;
  converter.ConvertRecord();
  return {firstOutput, state.outputRecord};
}

// A converter used for a second record reads that record's title group:
// nothing parsed for the first one stands in for it.
TEST(ConvertRecordTest, ASecondRecordGetsItsOwnTitleFields) {
  const std::string second = Record({"<TR>", "TRD=X : Y", "</TR>"});
  const std::string output =
      ConvertBoth(Record({"<TR>", "TRD=A : B . C", "TRR=RA : RB", "</TR>"}), second).second;
  EXPECT_EQ(Convert(second), Fields(output));
  EXPECT_EQ((std::vector<std::string>{"1 @aX@eY"}), FieldsOf(output, "200"));
  EXPECT_EQ((std::vector<std::string>{"1 @aY"}), FieldsOf(output, "517"));
}

// The same for the author groups: a second record with its groups
// elsewhere gets the name fields of its own headings.
TEST(ConvertRecordTest, ASecondRecordGetsItsOwnNameFields) {
  const std::string second = Record({"ED=2nd ed.", "<AL>", "AHDNG=Jones, Anne", "</AL>", "<TR>",
                                     "TRD=A longer title / Jones, Anne", "</TR>"});
  const auto [firstOutput, output] = ConvertBoth(
      Record({"<TR>", "TRD=T / Smith, John", "</TR>", "<AL>", "AHDNG=Smith, John", "</AL>"}),
      second);
  EXPECT_EQ((std::vector<std::string>{" 1@aSmith,@bJohn"}), FieldsOf(firstOutput, "701"));
  EXPECT_EQ(Convert(second), Fields(output));
  EXPECT_EQ((std::vector<std::string>{" 1@aJones,@bAnne"}), FieldsOf(output, "701"));
}

}  // namespace
