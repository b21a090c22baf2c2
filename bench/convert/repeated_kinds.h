// Records that repeat one kind of item: a group, an item, or a piece of one
// item's value, n times behind a catalogue fixture, for every kind the three
// converters read.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bench_records {

struct RepeatedKind {
  std::string_view name;     // what repeats: "VT", "SHR", "AUTHORS" ...
  std::string_view plugin;   // the converter it is given to
  std::string_view fixture;  // the record it is added to, below tests/fixtures/
  // The record gets prefix, then unit n times, then suffix. "|" stands for
  // RS and "#" for the copy's number (0, 1, ...).
  std::string_view prefix;
  std::string_view unit;
  std::string_view suffix;
};

// Every kind, for the monograph, the serial and the authority converter.
std::span<const RepeatedKind> RepeatedKinds();

// prefix, unit n times, suffix, as record text.
std::string RepeatedPart(const RepeatedKind& kind, int n);

// The record text of kind with its unit n times, in front of the fixture's
// own items.
std::string RecordRepeating(const RepeatedKind& kind, int n);

// The largest n whose record stays within size bytes.
int CopiesWithin(const RepeatedKind& kind, size_t size);

}  // namespace bench_records
