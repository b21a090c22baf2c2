#include "convert/authority/authority_text.h"

#include <unordered_set>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"

namespace convert::authority {
namespace {

constexpr size_t kLabelLength = 24;
constexpr size_t kKeysScanned = 16;

// Every field of the record in order, each without its RS. The walk goes by
// RS bytes (never a trail byte), so a field that happens to be empty does
// not end it early.
std::vector<std::string> Fields(std::string_view record) {
  std::vector<std::string> fields;
  if (record.size() <= kLabelLength) return fields;
  size_t open = record.find(kRS, kLabelLength);
  while (open != std::string_view::npos) {
    size_t next = record.find(kRS, open + 1);
    size_t end = next == std::string_view::npos ? record.size() : next;
    fields.emplace_back(record.substr(open + 1, end - open - 1));
    open = next;
  }
  return fields;
}

}  // namespace

std::string MoveQualifierToEnd(std::string_view text) {
  size_t open = gbk::Find(text, "(");
  if (open == gbk::npos) return std::string(text);
  size_t close = gbk::Find(text, ")", open + 1);
  size_t end = close == gbk::npos ? text.size() : close + 1;
  std::string out(text.substr(0, open));
  out.append(text.substr(end));
  out.append(text.substr(open, end - open));
  return out;
}

std::string GetFieldAt(std::string_view record, int n) {
  if (n < 0) return {};
  std::vector<std::string> fields = Fields(record);
  if (static_cast<size_t>(n) >= fields.size()) return {};
  return fields[static_cast<size_t>(n)];
}

void AppendWithoutSubfields(std::string& out, std::string_view field, std::string_view mark) {
  if (mark.empty()) {
    out.append(field);
    return;
  }
  // One walk: the text in front of each subfield is copied, the subfield
  // skipped. A subfield ends at the next "@" from two bytes behind its mark,
  // which begins a character, so the search goes on from there.
  size_t kept = 0;
  for (size_t at = gbk::Find(field, mark, 0); at != gbk::npos; at = gbk::Find(field, mark, kept)) {
    out.append(field.substr(kept, at - kept));
    // The walk to a boundary starts at the hit, which begins a character.
    const size_t end = gbk::Find(field, "@", at + gbk::AlignToBoundary(field.substr(at), 2));
    kept = end == gbk::npos ? field.size() : end;
  }
  out.append(field.substr(kept));
}

std::string RemoveSubfields(std::string_view field, std::string_view mark) {
  std::string out;
  out.reserve(field.size());
  AppendWithoutSubfields(out, field, mark);
  return out;
}

std::string RemoveDuplicateFields(std::string_view record) {
  std::string out(record.substr(0, kLabelLength));
  if (record.size() <= kLabelLength) return out;
  out.reserve(record.size());
  // A field's key is the field itself unless it holds a script subfield;
  // the keys made without them stand one behind the other in made. Removing
  // subfields only shortens a field, so made never outgrows the record and
  // the views into it stay valid.
  std::string made;
  std::vector<std::string_view> keptKeys;
  keptKeys.reserve(32);
  std::unordered_set<std::string_view> keptIndex;
  // The walk goes by RS bytes (never a trail byte), so a field that happens
  // to be empty does not end it early.
  // The next "@" "7" of the record at or behind the field read: one walk
  // over the record rules out the fields without one (neither byte is RS,
  // so no hit spans two fields).
  size_t script = record.find("@7", kLabelLength);
  for (size_t open = record.find(kRS, kLabelLength); open != std::string_view::npos;) {
    const size_t next = record.find(kRS, open + 1);
    const size_t begin = open + 1;
    const std::string_view field =
        record.substr(begin, (next == std::string_view::npos ? record.size() : next) - begin);
    open = next;
    std::string_view key = field;
    if (script != std::string_view::npos && script < begin) script = record.find("@7", begin);
    const bool scriptByte = script != std::string_view::npos && script + 2 <= begin + field.size();
    // The plain search rules out most fields; a hit must begin a character.
    if (scriptByte && gbk::Find(field, "@7") != gbk::npos) {
      if (made.empty()) made.reserve(record.size());
      const size_t at = made.size();
      AppendWithoutSubfields(made, field, "@7");
      key = std::string_view(made).substr(at);
    }
    bool repeated = false;
    if (keptKeys.size() <= kKeysScanned) {
      for (std::string_view kept : keptKeys) {
        if (kept == key) {
          repeated = true;
          break;
        }
      }
    } else {
      repeated = keptIndex.contains(key);
    }
    if (repeated) continue;
    keptKeys.push_back(key);
    // A few keys are compared one by one; beyond that, by an index.
    if (keptKeys.size() == kKeysScanned + 1)
      keptIndex.insert(keptKeys.begin(), keptKeys.end());
    else if (keptKeys.size() > kKeysScanned + 1)
      keptIndex.insert(key);
    out.push_back(kRS);
    out.append(field);
  }
  return out;
}

}  // namespace convert::authority
