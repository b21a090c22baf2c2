/*
 * Builds the combo texts from tables of labels and codes, padding each label with its own number
 * of blanks. The tables are matched by index alone, so a new or moved entry needs the same change
 * in each list of blanks.
 */
#include "search_items.h"

#include <array>

namespace keygbk {

namespace {

// The label must hold no "_", because the code is later found by counting fields at that
// character.
struct Coded {
  const char* label;
  const char* code;   // from the "_" on
};

// "BOOK" with 28 blanks puts "_BOOK_BOOK" at byte 32. A default value selects an item only when
// the item begins with it, so changing a run of blanks can stop a stored default from matching.
std::string Item(const Coded& coded, int blanks) {
  return std::string(coded.label) + std::string(blanks, ' ') + coded.code;
}

constexpr std::array<Coded, 8> kKeys = {{
    {"ISBN", "_ISBNKEY="},
    {"ISSN", "_ISSNKEY="},
    {"题名", "_TITLEKEY="},
    {"责任者", "_AUTHKEY="},
    {"出版社", "_PUBLKEY="},
    {"出版地", "_PUBPKEY="},
    {"出版时间", "_YEARKEY="},
    {"ID", "_ID="},
}};

// Blanks between label and "_", per combo; each combo lines its labels up
// on its own, so the runs differ a little.
constexpr std::array<int, 8> kKeyBlanks1 = {27, 27, 27, 24, 23, 23, 19, 31};
// One row for each of terms 2 to 4, seven entries long: the loop over a row ends before ID, which
// therefore has to stay last in kKeys.
constexpr std::array<std::array<int, 7>, 3> kKeyBlanks = {{
    {27, 27, 28, 24, 24, 24, 20},
    {26, 26, 27, 24, 23, 23, 19},
    {26, 26, 26, 24, 22, 22, 18},
}};

}  // namespace

std::vector<std::string> DatabaseItems() {
  static constexpr std::array<Coded, 5> kDatabases = {{
      {"BOOK", "_BOOK_BOOK"},
      {"SERIAL", "_SERIAL_SERIAL"},
      {"BOOK(S)", "_JPMARC_BOOK"},
      {"SERIAL(S)", "_JPMARCS_SERIAL"},
      {"TRCMARC", "_TRCMARC_BOOK"},
  }};
  static constexpr std::array<int, 5> kBlanks = {28, 26, 24, 22, 22};
  std::vector<std::string> items;
  for (size_t i = 0; i < kDatabases.size(); ++i) items.push_back(Item(kDatabases[i], kBlanks[i]));
  return items;
}

std::vector<std::string> KeyItems(int term) {
  std::vector<std::string> items;
  if (term == 1) {
    for (size_t i = 0; i < kKeys.size(); ++i) items.push_back(Item(kKeys[i], kKeyBlanks1[i]));
  } else if (term >= 2 && term <= 4) {
    const auto& blanks = kKeyBlanks[term - 2];
    for (size_t i = 0; i < blanks.size(); ++i) items.push_back(Item(kKeys[i], blanks[i]));
  }
  return items;
}

std::vector<std::string> OperatorItems() { return {"AND", "OR", "AND-NOT"}; }

}  // namespace keygbk
