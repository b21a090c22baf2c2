// Bringing the type, place and dates of each linked author record into the
// work record, behind the AID= item that names the author.
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"

namespace convert {

void CRecordText::MergeAuthorData() {
  // Without linked records no AID= item finds one: the record stays.
  if (state_.linkedAuthorRecords.empty()) return;
  static constexpr std::string_view kAid = "\x1E" "AID=";
  static constexpr size_t kIdLength = 10;
  // What each linked record brings (its TYPE, PLACE and DATE items, in that
  // order), by its ID; the records are indexed once, in their order.
  std::vector<std::string> brought;
  std::unordered_map<std::string, std::vector<size_t>> byId;
  static constexpr std::string_view kTags[] = {"TYPE=", "PLACE=", "DATE=", "ID="};
  constexpr size_t kTagCount = std::size(kTags);
  for (const std::string& author : state_.linkedAuthorRecords) {
    // The first item of each tag (what GetItem answers for n = 0), all in
    // one walk over the items.
    std::string_view values[kTagCount];
    for (std::string_view& v : values) v = kEnd;
    size_t left = kTagCount;
    const std::string_view text(author);
    for (size_t p = text.find(kRS); p != std::string_view::npos && left > 0;
         p = text.find(kRS, p + 1)) {
      const std::string_view item = text.substr(p + 1);
      for (size_t k = 0; k < kTagCount; ++k) {
        if (values[k].data() != kEnd.data() || !item.starts_with(kTags[k])) continue;
        const std::string_view rest = item.substr(kTags[k].size());
        values[k] = rest.substr(0, rest.find(kRS));
        --left;
        break;
      }
    }
    std::string items;
    for (size_t k = 0; k + 1 < kTagCount; ++k) {
      if (values[k] == kEnd) continue;
      items.push_back(kRS);
      items.append(kTags[k]).append(values[k]);
    }
    byId[std::string(values[kTagCount - 1])].push_back(brought.size());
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
