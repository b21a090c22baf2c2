// The monographs of the stand-in catalogue (tests/fixtures/nii/BOOK), each
// with the author records its <AL> groups point to, converted by the real
// TavrinTransBooks and compared field by field with the CNMARC records
// derived by hand (tests/fixtures/convert/books). The converted records are
// also written as ISO 2709 for the outside reader that runs next.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/plugin/convert_authority/iso2709_test_writer.h"
#include "tests/support/converted_records.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::NiiRecordFixture;

constexpr char FS = 0x1C;

// The book record, then each of its author records behind an FS.
std::string BookWithAuthors(const std::string& id) {
  std::vector<std::string> authors;
  std::string text = NiiRecordFixture("nii/BOOK/" + id + ".txt", &authors);
  for (const std::string& author : authors) {
    text.push_back(FS);
    text += NiiRecordFixture("nii/NAME/" + author + ".txt");
  }
  return text;
}

const char* const kBooks[] = {
    "BA33829470", "BA40226613", "BA51129031", "BA62004518",
    "BA71820345", "BA84417720", "BA90551268", "BB01762954",
};

TEST(BooksRecordsTest, CatalogueMonographsConvertAsDerived) {
  // The delivered folder: the subject builder reads its lists from Config/.
  testing_support::TempAppDir app(true);
  std::string iso;
  for (const char* id : kBooks) {
    SCOPED_TRACE(id);
    const std::string marc = testing_support::ExpectConvertsAs(
        app.path(), "TavrinTransBooks", BookWithAuthors(id),
        testing_support::ReadExpectedRecord(std::string("convert/books/") + id + ".cnmarc.txt"));
    iso += iso2709_test::ToIso2709(marc);
  }
  std::ofstream out(std::string(TAVRIN_BINARY_DIR) + "/tests/plugin/convert_books/book_records.iso",
                    std::ios::binary);
  out << iso;
  ASSERT_TRUE(out.good());
}

}  // namespace
