// The names the author list shows for an authority record text.
#include <gtest/gtest.h>

#include "workstation/workspace/search_pane.h"

namespace {

TEST(AuthorListNames, HeadingFieldsOnly) {
  struct Case {
    const char* name;
    std::string record;
    std::vector<std::string> names;
  } cases[] = {
      {"a coded @7, then surname and forename", "00123nx  \x1E" "001DA1\x1E" "200 1@7ba@a\xCF\xC4\xC4\xBF@b\xCA\xAF",
       {"\xCF\xC4\xC4\xBF \xCA\xAF"}},
      {"@f becomes a blank too", "L\x1E" "200 1@aNatsume@bSoseki@f1867-1916", {"Natsume Soseki 1867-1916"}},
      {"a corporate heading", "L\x1E" "21002@aNihon", {"Nihon"}},
      {"a heading without @a gives an empty name", "L\x1E" "200 1@7ba", {""}},
      {"two headings, two names; other fields none", "L\x1E" "200 1@aA\x1E" "400 1@aX\x1E" "210 2@aB", {"A", "B"}},
      {"no heading", "L\x1E" "001DA1", {}},
      // "@b" as the trail of a two-byte character is no subfield mark.
      {"marks only at character boundaries", "L\x1E" "200 1@a\x81@b", {"\x81@b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.names, workstation::AuthorListNames(c.record)) << c.name;
}

}  // namespace
