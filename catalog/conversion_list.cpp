#include "catalog/conversion_list.h"

#include "common/pieces.h"

namespace catalog {

ConversionList BuildConversionList(const NiiAnswer& answer) {
  ConversionList list;
  list.bibliographic.converter = answer.detailKind == DetailKind::Book ? contracts::kBooksConverter : contracts::kSeriesConverter;
  list.bibliographic.recordText = answer.detailRecord;
  for (const std::string& author : answer.authorRecords) {
    // Behind an empty record an author record would be taken for the record.
    if (!answer.detailRecord.empty()) {
      list.bibliographic.recordText.push_back(common::kFS);
      list.bibliographic.recordText += author;
    }
    list.authorities.push_back({contracts::kAuthorConverter, author});
  }
  return list;
}

}  // namespace catalog
