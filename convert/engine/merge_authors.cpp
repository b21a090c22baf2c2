// Bringing the type, place and dates of each linked author record into the
// work record, behind the AID= item that names the author.
#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"

namespace convert {

void CRecordText::MergeAuthorData() {
  static constexpr std::string_view kAid = "\x1E" "AID=";
  static constexpr size_t kIdLength = 10;
  std::string& record = state_.workRecord;
  for (size_t p = gbk::Find(record, kAid); p != gbk::npos;
       p = gbk::Find(record, kAid, p + kAid.size())) {
    size_t idAt = p + kAid.size();
    // An id cut short by the end of the record is no 10-byte id: it matches
    // nothing.
    if (idAt + kIdLength > record.size()) break;
    const std::string id = record.substr(idAt, kIdLength);
    const size_t insertAt = idAt + kIdLength;
    for (const std::string& author : state_.linkedAuthorRecords) {
      if (GetItem(author, kRS, "ID=", 0) != id) continue;
      // All three go to the same place, so they end up as TYPE, PLACE, DATE.
      for (std::string_view tag : {"DATE=", "PLACE=", "TYPE="}) {
        std::string value = GetItem(author, kRS, tag, 0);
        if (value == kEnd) continue;
        std::string item(1, kRS);
        item.append(tag).append(value);
        record.insert(insertAt, item);
      }
    }
  }
}

}  // namespace convert
