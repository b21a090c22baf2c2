#include "catalog/conversion_list.h"

#include <algorithm>
#include <cstddef>

#include "common/pieces.h"

namespace catalog {

namespace {

// A record of the list as the list holds it. An FS in one of its values
// would cut the record there; it goes as GS, which the converter turns into
// a blank and reports like every byte of that kind.
void AppendListRecord(std::string& list, std::string_view record) {
  const size_t from = list.size();
  list += record;
  std::replace(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), common::kFS, common::kGS);
}

}  // namespace

ConversionList BuildConversionList(const NiiAnswer& answer) {
  ConversionList list;
  list.bibliographic.converter = answer.detailKind == DetailKind::Book ? contracts::kBooksConverter : contracts::kSeriesConverter;
  AppendListRecord(list.bibliographic.recordText, answer.detailRecord);
  for (const std::string& author : answer.authorRecords) {
    // Behind an empty record an author record would be taken for the record.
    if (!answer.detailRecord.empty()) {
      list.bibliographic.recordText.push_back(common::kFS);
      AppendListRecord(list.bibliographic.recordText, author);
    }
    list.authorities.push_back({contracts::kAuthorConverter, author});
  }
  return list;
}

}  // namespace catalog
