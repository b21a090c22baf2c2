// Bad input through the whole serial conversion: names of punctuation only,
// brackets that never close, parentheses inside dates and empty groups crash
// nothing and shift no other field.
#include <gtest/gtest.h>

#include "names_test_util.h"
#include "tests/support/gbk_print.h"

using namespace names_test;

namespace {

// The search moves on by one byte after a hit, so overlapping hits count too: "aa" is in "aaa"
// twice.
size_t Count(std::string_view text, std::string_view what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string_view::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Each bad group stands in front of the same good one, so a name, role or date that slips from one
// group to the next would show in the good field.
TEST(NamesBadInputTest, OddGroupsLeaveTheGoodOnesAlone) {
  const std::string bad[] = {
      Items({"<AL>", "AHDNG=", "AF=著", "</AL>"}),
      Items({"<AL>", "AHDNG=,,, ", "AF=著", "</AL>"}),
      Items({"<AL>", "AHDNG=((((", "AF=著", "</AL>"}),
      Items({"<AL>", "AHDNG=))", "AF=著", "</AL>"}),
      Items({"<AL>", "AHDNG=山田, 花子(1900-", "AF=著", "</AL>"}),
      Items({"<AL>", "AHDNG=山田 (1900-(1950))", "AF=著", "</AL>"}),
      Items({"<AL>", "AHDNG=[[", "AHDNGR=,", "AF=著", "</AL>"}),
      Items({"<AL>", "AF=著", "</AL>"}),
      Items({"<AL>", "</AL>"}),
      Items({"<CW>", "</CW>"}),
      Items({"<CW>", "CWA=;;", "</CW>"}),
      Items({"<CW>", "CWT=:", "CWR=:", "CWA= ; ", "</CW>"}),
      Items({"<BHNT>", "</BHNT>"}),
      Items({"<BHNT>", "BHK=CF", "</BHNT>"}),
      Items({"<VT>", "</VT>"}),
      Items({"<VT>", "VTK=BC", "</VT>"}),
      Items({"<UTL>", "</UTL>"}),
  };
  const std::string good = Items({"<AL>", "AHDNG=夏目, 漱石(1867-1916)", "AF=著", "</AL>"});
  for (const std::string& group : bad) {
    // A new converter for each group keeps warnings and collected names of one case out of the
    // next.
    Converter c;
    c.state.workRecord = Record({"ID=AN00000001", "<TR>",
                                 "TRD=题 ; 二题 / [ ], ((, 夏目漱石著 . 三题 / [", "</TR>"}) +
                         group + good;
    c.conv.ConvertRecord();
    const std::string& out = c.state.outputRecord;
    SCOPED_TRACE(testing_support::Readable(group));
    // "_END_" is the answer of a lookup that found nothing; it must not get into a field as if it
    // were a value.
    EXPECT_EQ(std::string::npos, out.find("_END_"));
    // The 702 fields go behind the 701 fields. After a change of role all later persons are 702,
    // so the good author, last in the record, is last in this list under either tag.
    std::vector<std::string> persons = Fields(c.state, "701");
    for (const std::string& f : Fields(c.state, "702")) persons.push_back(f);
    // An empty list must end the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(persons.empty());
    EXPECT_GBK_EQ(" 0@a夏目漱石,@f1867-1916@4著", persons.back());
    // One warning per name field, no more.
    EXPECT_EQ(persons.size() + Fields(c.state, "711").size() + Fields(c.state, "712").size(),
              Count(c.state.conversionWarnings, "增加责任者"));
    for (const std::string& f : persons) EXPECT_TRUE(f.starts_with(" 0@a") || f.starts_with(" 1@a")) << f;
    // The second title and the third work still link to the author.
    const std::vector<std::string> links = Fields(c.state, "423");
    // There is one link for each title behind the first. 二题 shares the statement naming 夏目漱石 and
    // so embeds a 701, while 三题 has just an open bracket for a statement and links by title alone.
    ASSERT_EQ(2u, links.size());
    EXPECT_TRUE(links[0].starts_with(" 0@12001 @a二题@1701 0@a")) << testing_support::Readable(links[0]);
    EXPECT_GBK_EQ(" 0@12001 @a三题", links[1]);
  }
}

}  // namespace
