// Bringing the type, place and dates of each linked author record into the
// work record, behind the AID= item that names the author.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"

namespace convert {

void CRecordText::MergeAuthorData() {
  static constexpr std::string_view kAid = "\x1E" "AID=";
  static constexpr size_t kIdLength = 10;
  // What each linked record brings (its TYPE, PLACE and DATE items, in that
  // order), by its ID; the records are indexed once, in their order.
  std::vector<std::string> brought;
  std::unordered_map<std::string, std::vector<size_t>> byId;
  for (const std::string& author : state_.linkedAuthorRecords) {
    std::string items;
    for (std::string_view tag : {"TYPE=", "PLACE=", "DATE="}) {
      std::string value = GetItem(author, kRS, tag, 0);
      if (value == kEnd) continue;
      items.push_back(kRS);
      items.append(tag).append(value);
    }
    byId[GetItem(author, kRS, "ID=", 0)].push_back(brought.size());
    brought.push_back(std::move(items));
  }

  // The merged record is written once, front to back. What goes in holds no
  // AID= item (its values hold no RS), so the search may go on in the
  // original; an id that holds an RS matches no record, so nothing goes in
  // where an AID= item could straddle the place.
  const std::string& record = state_.workRecord;
  std::string merged;
  size_t copied = 0;
  size_t broughtSize = 0;
  for (const std::string& items : brought) broughtSize += items.size();
  for (size_t p = gbk::Find(record, kAid); p != gbk::npos;
       p = gbk::Find(record, kAid, p + kAid.size())) {
    size_t idAt = p + kAid.size();
    // An id cut short by the end of the record is no 10-byte id: it matches
    // nothing.
    if (idAt + kIdLength > record.size()) break;
    auto found = byId.find(record.substr(idAt, kIdLength));
    if (found == byId.end()) continue;
    const size_t insertAt = idAt + kIdLength;
    // Room for the record and, as a rule, each author's items once.
    if (merged.empty()) merged.reserve(record.size() + broughtSize);
    merged.append(record, copied, insertAt - copied);
    copied = insertAt;
    // Each later record goes in front of the one before, at the same place.
    const std::vector<size_t>& records = found->second;
    for (auto i = records.rbegin(); i != records.rend(); ++i) merged.append(brought[*i]);
  }
  if (copied == 0) return;
  merged.append(record, copied);
  state_.workRecord = std::move(merged);
}

}  // namespace convert
