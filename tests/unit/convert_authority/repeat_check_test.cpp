// A whole conversion drops the repeated references as they are made. It must
// keep exactly what the builders make one after the other, with the repeats
// (equal but for their "@7" subfields) dropped from the finished record.
#include <gtest/gtest.h>

#include <string>

#include "authority_test_util.h"
#include "convert/authority/authority_text.h"
#include "tests/support/gbk_print.h"

namespace {

using authority_test::ConvertAuthority;
using authority_test::Lines;
using authority_test::Record;
using convert::CAuthorityConverter;

// The builders in the order of a conversion, on a record without escapes.
std::string BuildersThenRepeatsDropped(const std::string& record) {
  // The record goes straight into workRecord and the groups are built before the converter exists.
  // Converter and caller share this one state: each builder writes to its outputRecord, and the
  // last line reads the result from there.
  convert::ConversionState state;
  state.workRecord = record;
  convert::BuildPunctuationGroups(state);
  CAuthorityConverter converter(state, "");
  // The builders run through member pointers in the conversion's own order, and all of them run
  // for each case, persons, bodies, titles and series alike. The order decides both where a field
  // stands and which of two equal references comes first. A builder that the conversion gains or
  // moves has to be entered here at the same place, or the two sides differ for records that make
  // its field.
  for (void (CAuthorityConverter::*builder)() : {
           &CAuthorityConverter::SetLeader,
           &CAuthorityConverter::SetEntityTypeCode,
           &CAuthorityConverter::AddSystemControlNumber,
           &CAuthorityConverter::AddGeneralProcessingData,
           &CAuthorityConverter::AddLanguageField,
           &CAuthorityConverter::AddCountryField,
           &CAuthorityConverter::AddSubjectUseField,
           &CAuthorityConverter::AddPersonalNameCodes,
           &CAuthorityConverter::AddCorporateNameCodes,
           &CAuthorityConverter::AddPersonalNameHeading,
           &CAuthorityConverter::AddCorporateNameHeading,
           &CAuthorityConverter::AddTitleHeading,
           &CAuthorityConverter::AddSeriesTitleHeading,
           &CAuthorityConverter::AddReadingReferences,
           &CAuthorityConverter::AddPersonalReferences,
           &CAuthorityConverter::AddCorporateReadingReference,
           &CAuthorityConverter::AddCorporateReferences,
           &CAuthorityConverter::AddSeriesReadingReference,
           &CAuthorityConverter::AddTitleReferences,
           &CAuthorityConverter::AddSeriesReferences,
           &CAuthorityConverter::AddPersonalSeeAlso,
           &CAuthorityConverter::AddCorporateSeeAlso,
           &CAuthorityConverter::AddTitleSeeAlso,
           &CAuthorityConverter::AddOriginatingSource,
           &CAuthorityConverter::AddSourceAndNoteFields,
           &CAuthorityConverter::AddSeriesNumberField,
       })
    (converter.*builder)();
  // Nothing is dropped during the loop, so the repeats stand side by side in outputRecord until
  // this single pass over the finished record.
  return convert::authority::RemoveDuplicateFields(state.outputRecord);
}

// count see-from groups of a person, forms of n % kinds names each: the same
// few forms come again and again, well past the first dozen references.
std::string PersonWithSeeFromGroups(int count, int kinds) {
  // The heading ends in 太郎 while the groups below end in 太 and a number, so no see-from form
  // equals a heading form and the repeats come from the groups alone.
  std::string record = Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>", "HDNGD=山田, 太郎",
                               "HDNGR=ヤマダ, タロウ", "HDNGVR=Yamada, Taro", "</HDNG>",
                               "DATE=1950-"});
  for (int n = 0; n < count; ++n) {
    // With count 12 and kinds 5 the suffixes run 0 1 2 3 4 0 1 2 3 4 0 1: five different groups
    // and seven repeats. With kinds equal to count no suffix returns. kinds must not be 0, since
    // it divides.
    const std::string k = std::to_string(n % kinds);
    // The same suffix goes into all three forms, so two groups are alike in every form or in none.
    record += Record({"<SF>", "SFD=山田, 太" + k, "SFR=ヤマダ, タ" + k, "SFVR=Yamada, T" + k,
                      "</SF>"});
  }
  return record;
}

TEST(RepeatCheckTest, KeepsWhatTheBuildersMakeWithTheRepeatsDroppedAtTheEnd) {
  // Both sides carry the current date in 100 and 801. It is held fixed for the whole test, so a
  // change of day between the two conversions can't make them differ.
  authority_test::FixedToday today;
  struct Case {
    const char* what;
    std::string record;
  };
  // Each case brings equal fields about in another way, except the thirty groups with none alike,
  // where no see-from form may be lost. In the script subfield case "@7" stands inside the names
  // themselves, so both ways of dropping must read such a value alike.
  const Case cases[] = {
      {"a see-also reading repeats the heading's reading but for its script",
       Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>", "HDNGD=山田, 太郎",
               "HDNGR=ヤマダ, タロウ", "</HDNG>", "<SAF>", "SAFR=ヤマダ, タロウ", "</SAF>",
               "<SAF>", "SAFR=ヤマダ, タロウ", "</SAF>"})},
      {"see-from forms that repeat the heading's romanised form",
       Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>", "HDNGD=山田, 太郎",
               "HDNGVR=Yamada, Taro", "</HDNG>", "<SF>", "SFVR=Yamada, Taro", "</SF>", "<SF>",
               "SFD=Yamada, Taro", "SFVR=Yamada, Taro", "</SF>"})},
      {"repeats among a few references", PersonWithSeeFromGroups(4, 2)},
      {"repeats before and after the sixteenth kept field", PersonWithSeeFromGroups(12, 5)},
      {"many see-from groups, all alike", PersonWithSeeFromGroups(40, 1)},
      {"many see-from groups, none alike", PersonWithSeeFromGroups(30, 30)},
      {"a script subfield inside a value",
       Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>", "HDNGD=山田@7x, 太郎",
               "HDNGR=ヤマダ@7, タロウ", "</HDNG>", "<SAF>", "SAFR=ヤマダ@7, タロウ", "</SAF>",
               "<SF>", "SFD=山田@7x, 太郎", "SFR=ヤマダ@7, タロウ", "</SF>"})},
      {"a corporate body's variants",
       Record({"_DBNAME_=NAME", "ID=DA2", "TYPE=c", "<HDNG>", "HDNGD=日本図書館協会",
               "HDNGR=ニホン トショカン", "HDNGVR=Nihon Toshokan", "</HDNG>", "<SF>",
               "SFD=ニホン トショカン", "SFR=ニホン トショカン", "SFVR=Nihon Toshokan",
               "</SF>", "<SAF>", "SAFR=ニホン トショカン", "SAFVR=Nihon Toshokan", "</SAF>"})},
      {"a uniform title's forms",
       Record({"_DBNAME_=TITLE", "ID=DA3", "TYPE=t", "<HDNG>", "HDNG=源氏物語",
               "HDNGVR=Genji monogatari", "</HDNG>", "<SAF>", "SAFR=Genji monogatari",
               "SAFD=源氏物語", "</SAF>"})},
      {"a book series' forms",
       Record({"_DBNAME_=BOOK", "ID=BA1", "<PTBL>", "PTBTR=叢書", "PTBTRR=ソウショ",
               "PTBNO=1", "</PTBL>", "<SF>", "SFD=ソウショ", "SFR=ソウショ", "SFVR=Sosho",
               "</SF>", "<SAF>", "SAFVR=Sosho", "</SAF>"})},
  };
  for (const Case& c : cases) {
    // The step-by-step result stands as the expected side. Each call makes its own state, so no
    // case sees references kept from the one before.
    EXPECT_GBK_EQ(Lines(BuildersThenRepeatsDropped(c.record)), Lines(ConvertAuthority(c.record)))
        << c.what;
  }
}

}  // namespace
