// Operations on the punctuation groups: parts before and after a mark,
// replacing a mark, splitting a value into subfields, cutting a stretch.
#include "convert/engine/punctuation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "convert/engine/marc_text.h"

namespace convert {
namespace {

struct Occurrence {
  size_t at = gbk::npos;
  size_t length = 0;
};

// Answers whether a variant of a group may stand in a text, by a plain byte
// search for its core (each core searched once; a group without cores
// worked out is its own core, variant by variant): a hit at a character
// boundary is a byte hit too, so a "no" is exact and spares the search.
class VariantFilter {
 public:
  VariantFilter(const PunctuationGroup& group, std::string_view text)
      : group_(group), text_(text) {}
  // With every core's presence already known (bit c of present for core c).
  VariantFilter(const PunctuationGroup& group, std::string_view text, uint32_t coreBits,
                uint32_t present)
      : group_(group), text_(text), known_(coreBits), present_(present) {}
  // Whether any variant may stand in the text: each core is searched.
  bool AnyMayOccur() {
    for (size_t v = 0; v < group_.variants.size(); ++v) {
      if (CoreOf(v) == v && MayOccur(v)) return true;
    }
    return false;
  }
  bool MayOccur(size_t v) {
    const size_t core = CoreOf(v);
    if (core >= 32) return true;  // beyond the bits kept: searched in full
    const uint32_t bit = uint32_t{1} << core;
    if (!(known_ & bit)) {
      known_ |= bit;
      if (text_.find(group_.variants[core]) != std::string_view::npos) present_ |= bit;
    }
    return (present_ & bit) != 0;
  }

 private:
  size_t CoreOf(size_t v) const {
    return group_.cores.size() == group_.variants.size() ? group_.cores[v] : v;
  }
  const PunctuationGroup& group_;
  std::string_view text_;
  uint32_t known_ = 0, present_ = 0;
};

// ReplacePunctuation of the group in text appended to out, with filter over
// text: below, with the operations.
// marks, when not null, are the marks of text, and g the group's place.
void AppendReplaced(std::string& out, std::string_view text, const PunctuationGroup& group,
                    VariantFilter& filter, std::string_view replacement,
                    const PunctuationMarks* marks = nullptr, size_t g = 0);

// Where each core of the standard groups begins: for each byte, the cores
// whose first byte it is. A text's cores are then found in one pass over
// its bytes, which costs less than a search call for each core on the short
// texts of a record.
class CoreStarts {
 public:
  struct Core {
    uint8_t group, bit, length, slot;
    const char* bytes;
  };
  static constexpr size_t kPerByte = 8;

  constexpr explicit CoreStarts(std::span<const PunctuationGroup> groups) : groups_(groups) {
    usable_ = groups.size() <= PunctuationMarks::kMaxGroups;
    for (size_t g = 0; usable_ && g < groups.size(); ++g) {
      const PunctuationGroup& group = groups[g];
      if (group.variants.size() > 32 || group.cores.size() != group.variants.size()) {
        usable_ = false;
        break;
      }
      for (size_t v = 0; v < group.variants.size(); ++v) {
        const std::string_view core = group.variants[v];
        if (group.cores[v] != v) continue;
        const uint8_t first = core.empty() ? 0 : static_cast<uint8_t>(core[0]);
        if (core.empty() || core.size() > 255 || counts_[first] == kPerByte ||
            slots_ == PunctuationMarks::kMaxCores) {
          usable_ = false;
          break;
        }
        slotOf_[g][v] = static_cast<uint8_t>(slots_);
        coreLength_[g][v] = static_cast<uint8_t>(core.size());
        cores_[first][counts_[first]++] = {static_cast<uint8_t>(g), static_cast<uint8_t>(v),
                                           static_cast<uint8_t>(core.size()),
                                           static_cast<uint8_t>(slots_++), core.data()};
        coreBits_[g] |= uint32_t{1} << v;
      }
      // Where each variant holds its core, and whether it holds it twice.
      for (size_t v = 0; usable_ && v < group.variants.size(); ++v) {
        const std::string_view variant = group.variants[v];
        const std::string_view core = group.variants[group.cores[v]];
        const size_t at = variant.find(core);
        if (at == std::string_view::npos || at > 255) {
          usable_ = false;
          break;
        }
        coreOffset_[g][v] = static_cast<uint8_t>(at);
        withCore_[g][group.cores[v]] |= uint32_t{1} << v;
        if (variant.find(core, at + 1) != std::string_view::npos) coreTwice_[g] |= uint32_t{1} << v;
      }
    }
  }
  // Whether these are the starts of groups (the same table).
  bool For(std::span<const PunctuationGroup> groups) const {
    return usable_ && groups.data() == groups_.data() && groups.size() == groups_.size();
  }
  uint32_t CoreBits(size_t group) const { return coreBits_[group]; }
  // The variants of group g whose core is variant core.
  uint32_t WithCore(size_t g, size_t core) const { return withCore_[g][core]; }
  // Where variant v of group g stands, if anywhere at or behind from (a
  // character boundary), marks being those of text and the variant's core
  // standing in text just once: only where it holds that occurrence.
  // gbk::Find's answer without a search.
  size_t FindAtSingleCore(std::string_view text, const PunctuationMarks& marks, size_t g,
                          size_t v, std::string_view variant, size_t from) const {
    if (coreTwice_[g] & (uint32_t{1} << v)) return gbk::npos;
    const size_t core = groups_[g].cores[v];
    const size_t coreAt = marks.firstAt[slotOf_[g][core]];
    const size_t offset = coreOffset_[g][v];
    if (coreAt < offset) return gbk::npos;
    const size_t at = coreAt - offset;
    if (at < from || variant.size() > text.size() - at ||
        text.compare(at, variant.size(), variant) != 0)
      return gbk::npos;
    return gbk::StartsCharacter(text, from, at) ? at : gbk::npos;
  }
  // The marks of text's first length bytes, marks being those of text.
  PunctuationMarks Start(const PunctuationMarks& marks, size_t length) const {
    PunctuationMarks start;
    start.scanned = true;
    for (size_t g = 0; g < groups_.size(); ++g) {
      for (uint32_t bits = marks.cores[g]; bits != 0; bits &= bits - 1) {
        const size_t v = static_cast<size_t>(std::countr_zero(bits));
        const size_t slot = slotOf_[g][v];
        if (marks.firstAt[slot] > length || coreLength_[g][v] > length - marks.firstAt[slot])
          continue;
        const uint32_t bit = uint32_t{1} << v;
        start.cores[g] |= bit;
        start.multiple[g] |= marks.multiple[g] & bit;
        start.firstAt[slot] = marks.firstAt[slot];
      }
    }
    return start;
  }
  PunctuationMarks Find(std::string_view text) const {
    PunctuationMarks marks;
    marks.scanned = true;
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
      const uint8_t byte = static_cast<uint8_t>(text[i]);
      const size_t count = counts_[byte];
      for (size_t k = 0; k < count; ++k) {
        const Core& core = cores_[byte][k];
        if (core.length > size - i) continue;
        size_t j = 1;
        while (j < core.length && text[i + j] == core.bytes[j]) ++j;
        if (j < core.length) continue;
        const uint32_t bit = uint32_t{1} << core.bit;
        // A place beyond what firstAt holds counts as a second occurrence.
        if ((marks.cores[core.group] & bit) || i > UINT32_MAX) {
          marks.cores[core.group] |= bit;
          marks.multiple[core.group] |= bit;
        } else {
          marks.cores[core.group] |= bit;
          marks.firstAt[core.slot] = static_cast<uint32_t>(i);
        }
      }
    }
    return marks;
  }

 private:
  std::span<const PunctuationGroup> groups_;
  bool usable_ = false;
  std::array<uint8_t, 256> counts_{};
  std::array<std::array<Core, kPerByte>, 256> cores_{};
  std::array<uint32_t, PunctuationMarks::kMaxGroups> coreBits_{};
  size_t slots_ = 0;
  std::array<std::array<uint8_t, 32>, PunctuationMarks::kMaxGroups> slotOf_{};
  std::array<std::array<uint8_t, 32>, PunctuationMarks::kMaxGroups> coreLength_{};
  std::array<std::array<uint32_t, 32>, PunctuationMarks::kMaxGroups> withCore_{};
  std::array<std::array<uint8_t, 32>, PunctuationMarks::kMaxGroups> coreOffset_{};
  std::array<uint32_t, PunctuationMarks::kMaxGroups> coreTwice_{};
};

// Worked out when the program is built, from the constant groups: a load of
// the library makes nothing, and the searches read it without the guard of
// a function's static, which costs as much as a short lookup.
constexpr CoreStarts kStandardCoreStarts(StandardPunctuationGroups());

const CoreStarts& StandardCoreStarts() { return kStandardCoreStarts; }

// The first variant in table order that occurs at all decides, wherever it
// stands; its first occurrence from `from`.
Occurrence FirstVariant(const PunctuationGroup& group, std::string_view text, size_t from = 0) {
  VariantFilter filter(group, text);
  for (size_t v = 0; v < group.variants.size(); ++v) {
    if (!filter.MayOccur(v)) continue;
    size_t at = gbk::Find(text, group.variants[v], from);
    if (at != gbk::npos) return {at, group.variants[v].size()};
  }
  return {};
}

}  // namespace

const PunctuationGroup* PunctuationText::FindGroup(std::string_view key) const {
  // A one-byte key of the standard groups names its group through the
  // constant table.
  if (key.size() == 1 && StandardCoreStarts().For(state_.punctuationGroups)) {
    const size_t g = punctuation_data::kGroupOfKeyByte[static_cast<uint8_t>(key[0])];
    return g == 0 ? nullptr : &state_.punctuationGroups[g - 1];
  }
  // The keys are a byte or two: the first byte is compared in place.
  for (const PunctuationGroup& g : state_.punctuationGroups) {
    if (g.key.size() == key.size() && (key.empty() || g.key[0] == key[0]) && g.key == key)
      return &g;
  }
  return nullptr;
}

std::string PunctuationText::GetPunctuationPart(std::string_view text, std::string_view key,
                                                MarkSide side) const {
  const PunctuationGroup* group = FindGroup(key);
  if (!group) return std::string(kEnd);
  Occurrence hit = FirstVariant(*group, text);
  if (hit.at == gbk::npos) return std::string(kEnd);
  if (side == MarkSide::kBefore) return std::string(text.substr(0, hit.at));
  return std::string(text.substr(hit.at + hit.length));
}

bool PunctuationText::MayHoldPunctuation(std::string_view text, std::string_view key) const {
  const PunctuationGroup* group = FindGroup(key);
  return group && VariantFilter(*group, text).AnyMayOccur();
}

PunctuationMarks PunctuationText::FindPunctuationMarks(std::string_view text) const {
  const CoreStarts& starts = StandardCoreStarts();
  return starts.For(state_.punctuationGroups) ? starts.Find(text) : PunctuationMarks{};
}

PunctuationMarks PunctuationText::MarksOfStart(const PunctuationMarks& marks,
                                               size_t length) const {
  // Marks not scanned stay so: each question then searches the start itself.
  // So does a start beyond the places firstAt holds (a core first found
  // there has none kept).
  if (!marks.scanned || length >= UINT32_MAX) return PunctuationMarks{};
  return StandardCoreStarts().Start(marks, length);
}

bool PunctuationText::MayHoldPunctuationOf(const PunctuationMarks& marks,
                                           std::string_view text, std::string_view key) const {
  const PunctuationGroup* group = FindGroup(key);
  if (!group) return false;
  if (!marks.scanned) return VariantFilter(*group, text).AnyMayOccur();
  return marks.cores[static_cast<size_t>(group - state_.punctuationGroups.data())] != 0;
}

std::string PunctuationText::ReplacePunctuation(std::string_view text, std::string_view key,
                                                std::string_view replacement) const {
  const PunctuationGroup* group = FindGroup(key);
  if (!group) return std::string(text);
  VariantFilter filter(*group, text);
  if (!filter.AnyMayOccur()) return std::string(text);
  std::string out;
  out.reserve(text.size() + 2 * replacement.size());
  AppendReplaced(out, text, *group, filter, replacement);
  return out;
}

bool PunctuationText::AppendReplacedPunctuation(std::string& out, std::string_view text,
                                                const PunctuationMarks& marks,
                                                std::string_view key,
                                                std::string_view replacement) const {
  const PunctuationGroup* group = FindGroup(key);
  if (!group) return false;
  if (!marks.scanned) {
    VariantFilter filter(*group, text);
    if (!filter.AnyMayOccur()) return false;
    AppendReplaced(out, text, *group, filter, replacement);
    return true;
  }
  const size_t g = static_cast<size_t>(group - state_.punctuationGroups.data());
  if (marks.cores[g] == 0) return false;
  VariantFilter filter(*group, text, StandardCoreStarts().CoreBits(g), marks.cores[g]);
  AppendReplaced(out, text, *group, filter, replacement, &marks, g);
  return true;
}

std::string_view PunctuationText::ReplacedPunctuationView(std::string_view text,
                                                          std::string_view key,
                                                          std::string_view replacement,
                                                          std::string& buffer) const {
  buffer.clear();
  return AppendReplacedPunctuation(buffer, text, FindPunctuationMarks(text), key, replacement)
             ? std::string_view(buffer)
             : text;
}

namespace {

void AppendReplaced(std::string& out, std::string_view text, const PunctuationGroup& group,
                    VariantFilter& filter, std::string_view replacement,
                    const PunctuationMarks* marks, size_t g) {
  // The search goes on behind each inserted replacement, so a replacement
  // that holds the mark ("@d= " for "=") is not replaced again: what is
  // searched is always the rest of the original text, where each variant's
  // next occurrence is kept and only ever moves on (one pass per variant).
  // kUnsearched (past any place in a text) marks a variant not searched yet.
  constexpr size_t kUnsearched = gbk::npos - 1;
  const size_t count = group.variants.size();
  if (count <= 32) {
    // Only the variants whose core stands in the text can occur: they are
    // kept as bits, in table order, and one found nowhere from the place
    // reached leaves them, as it occurs nowhere further on either.
    uint32_t candidates = 0;
    for (size_t v = 0; v < count; ++v) {
      if (filter.MayOccur(v)) candidates |= uint32_t{1} << v;
    }
    uint32_t searched = 0;
    std::array<size_t, 32> next;
    size_t position = 0;
    for (;;) {
      size_t chosen = count;
      for (uint32_t rest = candidates; rest != 0; rest &= rest - 1) {
        const size_t v = static_cast<size_t>(std::countr_zero(rest));
        const uint32_t bit = uint32_t{1} << v;
        if (!(searched & bit) || next[v] < position) {
          searched |= bit;
          // A variant whose core stands once can only stand there.
          const bool single = marks && !(marks->multiple[g] & (uint32_t{1} << group.cores[v]));
          next[v] = single ? StandardCoreStarts().FindAtSingleCore(text, *marks, g, v,
                                                                   group.variants[v], position)
                           : gbk::Find(text, group.variants[v], position);
          if (next[v] == gbk::npos) {
            candidates &= ~bit;
            continue;
          }
        }
        chosen = v;
        break;
      }
      if (chosen == count) break;
      out.append(text.substr(position, next[chosen] - position)).append(replacement);
      position = next[chosen] + group.variants[chosen].size();
      // The hit holds the one place of its core, if that stands once: no
      // variant with that core can stand behind it.
      const size_t core = group.cores[chosen];
      if (marks && !(marks->multiple[g] & (uint32_t{1} << core)))
        candidates &= ~StandardCoreStarts().WithCore(g, core);
    }
    out.append(text.substr(std::min(position, text.size())));
    return;
  }
  std::array<size_t, 32> nextSmall;
  std::vector<size_t> nextLarge;
  size_t* next = nextSmall.data();
  if (count > nextSmall.size()) {
    nextLarge.resize(count);
    next = nextLarge.data();
  }
  std::fill(next, next + count, kUnsearched);
  size_t position = 0;
  for (;;) {
    size_t chosen = count;
    for (size_t v = 0; v < count; ++v) {
      if (next[v] == kUnsearched || (next[v] != gbk::npos && next[v] < position)) {
        next[v] = filter.MayOccur(v) ? gbk::Find(text, group.variants[v], position) : gbk::npos;
      }
      if (next[v] != gbk::npos) {
        chosen = v;
        break;
      }
    }
    if (chosen == group.variants.size()) break;
    out.append(text.substr(position, next[chosen] - position)).append(replacement);
    position = next[chosen] + group.variants[chosen].size();
  }
  out.append(text.substr(std::min(position, text.size())));
}

}  // namespace

std::string PunctuationText::SplitAtPunctuation(std::string_view field, std::string_view value,
                                                std::string_view markBefore,
                                                std::string_view markAfter,
                                                std::string_view markWhole, std::string_view key,
                                                size_t start) const {
  // The parts before and after the mark, as GetPunctuationPart answers them
  // (kEnd without the mark), from one search; InsertSubfield trims them.
  const PunctuationGroup* group = FindGroup(key);
  const Occurrence hit = group ? FirstVariant(*group, value) : Occurrence{};
  const std::string_view before = hit.at == gbk::npos ? kEnd : value.substr(0, hit.at);
  if (before != kEnd) {
    // Both subfields go into one text made at its final size, with room
    // for a short subfield more (the dates a name's callers append).
    constexpr size_t kRoomBehind = 16;
    const std::string_view after = value.substr(hit.at + hit.length);
    std::string out;
    out.reserve(field.size() + markBefore.size() + before.size() + markAfter.size() +
                after.size() + kRoomBehind);
    out.assign(field);
    if (!markBefore.empty()) InsertSubfieldIn(out, markBefore, before, start);
    if (!markAfter.empty() && after != kEnd) InsertSubfieldIn(out, markAfter, after, start);
    return out;
  }
  if (!markWhole.empty()) {
    const std::string_view whole = gbk::TrimmedView(value);
    if (!whole.empty()) return InsertSubfield(field, markWhole, whole, start);
  }
  return std::string(field);
}

std::string PunctuationText::CutAtPunctuation(std::string_view text, std::string_view key) const {
  std::string out(text);
  const PunctuationGroup* group = FindGroup(key);
  if (!group) return out;
  Occurrence hit = FirstVariant(*group, out);
  if (hit.at == gbk::npos) return out;
  const size_t e = hit.at + hit.length;
  // The stretch ends at the first mark found in table order (not the
  // nearest one), which stays.
  size_t q = gbk::npos;
  for (const PunctuationGroup& g : state_.punctuationGroups) {
    q = FirstVariant(g, out, e).at;
    if (q != gbk::npos) break;
  }
  out.erase(hit.at, q == gbk::npos ? gbk::npos : q - hit.at);
  return out;
}

std::string PunctuationText::ReplaceListItems(std::string_view text, std::string_view list,
                                              std::string_view replacement) const {
  std::string out(text);
  size_t begin = 0;
  while (begin < list.size()) {
    size_t end = gbk::Find(list, "_", begin);
    std::string_view item = list.substr(begin, end == gbk::npos ? gbk::npos : end - begin);
    if (item.empty()) break;
    // Repeated while the item is left, since a replacement can join two
    // halves into a new one. A replacement that holds the item gets one
    // pass, and the passes are bounded, so no input makes it run forever.
    const size_t passes = gbk::Contains(replacement, item) ? 1 : out.size() + 16;
    for (size_t pass = 0; pass < passes && gbk::Contains(out, item); ++pass) {
      out = gbk::ReplaceAll(out, item, replacement);
      if (out.size() > text.size() * 4 + 4096) break;
    }
    if (end == gbk::npos) break;
    begin = end + 1;
  }
  return out;
}

}  // namespace convert
