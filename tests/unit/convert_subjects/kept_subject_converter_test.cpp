// The converter kept from record to record serves each record as a new one
// would: its lists, its list errors and its folder are the new record's.
#include <gtest/gtest.h>

#include "convert/engine/subjects/kept_subject_converter.h"
#include "platform/fs/fs.h"

#include "subjects_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using convert::KeptSubjectConverter;
using subjects_test::ESC;
using subjects_test::ListFile;
using subjects_test::Subjects;

TEST(KeptSubjectConverterTest, EachRecordGetsItsOwnListsAndErrors) {
  Subjects first({{"Write-Format", "A\tB\r\n"}, {"Zone-Y", "AAAA\r\n"}});
  Subjects second({{"Zone-Y", std::string("BBBB\r\n")}});
  const convert::CSubjectConverter* used = nullptr;
  {
    convert::ConversionState state;
    KeptSubjectConverter kept(state, first.app.path());
    kept->LoadLists();
    EXPECT_EQ("B", kept->ApplyReplacements("A"));
    EXPECT_TRUE(kept->IsPlaceName("AAAA"));
    EXPECT_EQ("", state.listErrors);
    used = &*kept;
    // One held by another conversion at the same time is its own.
    convert::ConversionState other;
    KeptSubjectConverter meanwhile(other, first.app.path());
    EXPECT_NE(used, &*meanwhile);
  }
  {
    // The replacement list can no longer be read: its pairs are gone, and
    // the file is named in this record's errors only.
    ASSERT_TRUE(fs::RemoveFile(first.app.File(ListFile("Write-Format"))));
    convert::ConversionState state;
    KeptSubjectConverter kept(state, first.app.path());
    kept->LoadLists();
    EXPECT_EQ("A", kept->ApplyReplacements("A"));
    EXPECT_EQ(std::string("List(Write-Format).txt") + ESC, state.listErrors);
    EXPECT_GBK_EQ("6060 @aA@2S", kept->ConvertSubjectHeading("K", "A", "R", "S"));
    used = &*kept;
  }
  {
    // Another application folder: its lists.
    convert::ConversionState state;
    KeptSubjectConverter kept(state, second.app.path());
    EXPECT_EQ(used, &*kept);  // the converter the last record handed back
    kept->LoadLists();
    EXPECT_FALSE(kept->IsPlaceName("AAAA"));
    EXPECT_TRUE(kept->IsPlaceName("BBBB"));
    EXPECT_EQ("", state.listErrors);
  }
}

}  // namespace
