// NII record texts for the converter benchmarks: the catalogue fixtures as
// the NII client hands them on, serial records grown to a size or by copies
// of their repeatable groups, and a record of unclosed groups.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench_records {

// The record text of a converter argument (work record, then each linked
// author record behind FS) for every fixture of one kind: "BOOK" (with their
// author records), "SERIAL" (with theirs) or "NAME".
std::vector<std::string> FixtureRecords(const std::string& kind);

// A serial record of about size bytes: record items, then title, publisher,
// author and note groups, repeated.
std::string SerialOfSize(size_t size);

// A fixture serial with its <SH>, <AL>, <PUB> groups and NOTE= items each
// repeated copies times.
std::string SerialWithCopies(int copies);

// opens bare "<PUB>" items, then one PUBL= item of itemSize bytes.
std::string UnclosedGroups(int opens, size_t itemSize);

// The shapes that fuzzing found slow, n times: "AL" (bare <AL> items),
// "PHYS" (whole <PHYS> groups), "TXTL" (a TXTL= item of n letters), "SF"
// (bare <SF> items, for the authority converter), "TRD" (a title statement
// of n works cut by " . "), "TRD;" (a title of n parts cut by " ; ").
std::string RepeatedShape(const std::string& shape, int n);

// "<appDir>◎<recordText>"
std::string ConverterArgument(const std::string& appDir, const std::string& recordText);

}  // namespace bench_records
