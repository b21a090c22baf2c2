// Bringing the type, place and dates of each linked author record into the
// work record, behind the AID= item that names the author.
#include "convert/engine/merge_authors.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "convert/engine/record_marks.h"
#include "platform/text/byte_blocks.h"

namespace convert {
namespace {

constexpr std::string_view kTags[] = {"TYPE=", "PLACE=", "DATE=", "ID="};
constexpr size_t kTagCount = std::size(kTags);
constexpr size_t kIdTag = kTagCount - 1;

// What one linked record brings: the first item of each tag (what GetItem
// answers for n = 0), kEnd where it has none.
struct AuthorItems {
  std::string_view values[kTagCount];
  size_t order;  // its place among the linked records

  std::string_view id() const { return values[kIdTag]; }
  // The TYPE, PLACE and DATE items it brings, as the record text holds them.
  size_t BroughtSize() const {
    size_t size = 0;
    for (size_t k = 0; k < kIdTag; ++k)
      if (values[k] != kEnd) size += 1 + kTags[k].size() + values[k].size();
    return size;
  }
  // Writes them at out (BroughtSize() bytes); answers their end.
  char* WriteTo(char* out) const {
    for (size_t k = 0; k < kIdTag; ++k) {
      if (values[k] == kEnd) continue;  // none, or an item that reads so
      *out++ = kRS;
      std::memcpy(out, kTags[k].data(), kTags[k].size());
      out += kTags[k].size();
      std::memcpy(out, values[k].data(), values[k].size());
      out += values[k].size();
    }
    return out;
  }
};

// The tag an item begins with among kTags (kTagCount for none); no tag
// begins another, so at most one matches.
size_t TagOf(std::string_view item) {
  if (item.empty()) return kTagCount;
  size_t k;
  switch (item[0]) {
    case 'T': k = 0; break;
    case 'P': k = 1; break;
    case 'D': k = 2; break;
    case 'I': k = 3; break;
    default: return kTagCount;
  }
  const std::string_view tag = kTags[k];
  if (item.size() < tag.size() || std::memcmp(item.data(), tag.data(), tag.size()) != 0)
    return kTagCount;
  return k;
}

// Reads the first item of each tag, all in one walk over the items. The
// items are short: the RS bytes are found sixteen at a time from a mask
// rather than by a search call per item.
AuthorItems ReadAuthor(std::string_view text, size_t order) {
  AuthorItems author;
  author.order = order;
  for (std::string_view& v : author.values) v = kEnd;
  size_t left = kTagCount;
  // The item behind the RS at p; false once every tag has its item.
  auto take = [&](size_t p) {
    const std::string_view item = text.substr(p + 1);
    const size_t k = TagOf(item);
    if (k == kTagCount || author.values[k].data() != kEnd.data()) return true;
    const std::string_view rest = item.substr(kTags[k].size());
    author.values[k] = rest.substr(0, rest.find(kRS));
    return --left > 0;
  };
  const char* const data = text.data();
  const size_t size = text.size();
  // Most items begin with a letter no tag begins with: the byte behind the
  // RS rules them out before the item is looked at.
  auto mayTake = [&](size_t p) {
    if (p + 1 >= size) return false;
    const char c = data[p + 1];
    return c == 'T' || c == 'P' || c == 'D' || c == 'I';
  };
  size_t i = 0;
  for (; i + text::kByteBlock <= size; i += text::kByteBlock) {
    for (unsigned mask = text::BytesEqual(data + i, kRS); mask != 0; mask &= mask - 1) {
      const size_t p = i + static_cast<size_t>(__builtin_ctz(mask));
      if (mayTake(p) && !take(p)) return author;
    }
  }
  for (; i < size; ++i)
    if (data[i] == kRS && mayTake(i) && !take(i)) return author;
  return author;
}

// Where the next "\x1E" "AID=" begins at or behind from (RS is never a
// trail byte, so every hit begins a character). "I" stands far more seldom
// in a record than RS, so the search looks for it and checks the bytes
// around it.
size_t FindAidItem(std::string_view record, size_t from) {
  const char* const base = record.data();
  const size_t size = record.size();
  // The "I" of a hit stands two bytes behind its start and two in front of
  // the end at least.
  for (size_t p = from + 2; p + 2 < size; ++p) {
    const void* found = std::memchr(base + p, 'I', size - 2 - p);
    if (!found) break;
    p = static_cast<size_t>(static_cast<const char*>(found) - base);
    if (base[p - 2] == kRS && base[p - 1] == 'A' && base[p + 1] == 'D' && base[p + 2] == '=')
      return p - 2;
  }
  return gbk::npos;
}

}  // namespace

void AuthorDataMerge::MergeAuthorData() {
  // Without linked records no AID= item finds one: the record stays.
  if (state_.linkedAuthorRecords.empty()) return;
  static constexpr std::string_view kAid = "\x1E" "AID=";
  static constexpr size_t kIdLength = 10;
  // The linked records by their ID, those of one ID in their order, so that
  // an id finds its records by a binary search.
  // A record names a few authors: their items are held on the stack, in
  // room that is not cleared first, each made where it is read.
  constexpr size_t kHeld = 16;
  static_assert(std::is_trivially_destructible_v<AuthorItems>);
  const size_t count = state_.linkedAuthorRecords.size();
  alignas(AuthorItems) std::byte held[kHeld * sizeof(AuthorItems)];
  std::vector<AuthorItems> more(count > kHeld ? count : 0);
  AuthorItems* const room = count > kHeld ? more.data() : reinterpret_cast<AuthorItems*>(held);
  for (size_t i = 0; i < count; ++i)
    new (room + i) AuthorItems(ReadAuthor(state_.linkedAuthorRecords[i], i));
  const std::span<AuthorItems> authors(room, count);
  auto byId = [](const AuthorItems& a, const AuthorItems& b) {
    return a.id() != b.id() ? a.id() < b.id() : a.order < b.order;
  };
  if (!std::is_sorted(authors.begin(), authors.end(), byId))
    std::sort(authors.begin(), authors.end(), byId);

  // The places where authors go in, found in the record as it is: what
  // goes in holds no AID= item (its values hold no RS), and an id that holds
  // an RS matches no record, so nothing goes in where an AID= item could
  // straddle the place.
  struct Place {
    size_t at;            // behind the id
    size_t first, last;   // the authors of the id, [first, last)
    size_t size;          // what they bring in all
  };
  constexpr size_t kHeldPlaces = 16;
  Place heldPlaces[kHeldPlaces];
  std::vector<Place> morePlaces;
  size_t placeCount = 0, added = 0;
  std::string& record = state_.workRecord;
  for (size_t p = FindAidItem(record, 0); p != gbk::npos;
       p = FindAidItem(record, p + kAid.size())) {
    size_t idAt = p + kAid.size();
    // An id cut short by the end of the record is no 10-byte id: it matches
    // nothing.
    if (idAt + kIdLength > record.size()) break;
    const std::string_view id(record.data() + idAt, kIdLength);
    auto first = std::partition_point(authors.begin(), authors.end(),
                                      [id](const AuthorItems& a) { return a.id() < id; });
    auto last = first;
    size_t brought = 0;
    while (last != authors.end() && last->id() == id) brought += (last++)->BroughtSize();
    if (first == last) continue;
    added += brought;
    const Place place{idAt + kIdLength, static_cast<size_t>(first - authors.begin()),
                      static_cast<size_t>(last - authors.begin()), brought};
    if (placeCount < kHeldPlaces) {
      heldPlaces[placeCount] = place;
    } else {
      if (morePlaces.empty()) morePlaces.assign(heldPlaces, heldPlaces + kHeldPlaces);
      morePlaces.push_back(place);
    }
    ++placeCount;
  }
  if (placeCount == 0) return;
  const Place* const places = placeCount > kHeldPlaces ? morePlaces.data() : heldPlaces;

  // The record grows in place (the cut left it room for its authors' items
  // as a rule): from the back, each stretch behind a place moves up by what
  // goes in at and in front of it, and the items are written in the gap.
  size_t from = record.size();
  record.resize(from + added);
  char* const bytes = record.data();
  size_t to = record.size();
  for (size_t i = placeCount; i-- > 0;) {
    const Place& place = places[i];
    const size_t stretch = from - place.at;
    to -= stretch;
    std::memmove(bytes + to, bytes + place.at, stretch);
    from = place.at;
    // Each later record goes in front of the one before, at the same place.
    to -= place.size;
    char* out = bytes + to;
    for (size_t a = place.last; a-- > place.first;) out = authors[a].WriteTo(out);
  }
}

}  // namespace convert
