// Record-text operations that only the authority converter needs: moving a
// parenthesised qualifier to the end of a name, reading fields by position,
// removing every subfield of one code, and dropping fields that repeat
// another one but for their script subfields. Every search walks whole GBK
// characters, so a trail byte never starts a match.
#pragma once

#include <string>
#include <string_view>

namespace convert::authority {

// The first "(" up to the next ")" (or to the end) cut out and appended at
// the end; the text unchanged when it holds no "(".
std::string MoveQualifierToEnd(std::string_view text);

// The n-th field (from 0) behind the 24-byte label: tag, indicators and
// subfields without the opening RS; empty when there is no such field.
std::string GetFieldAt(std::string_view record, int n);

// The field text with every subfield opened by mark (such as "@7") removed,
// each up to the next "@" or the end.
std::string RemoveSubfields(std::string_view field, std::string_view mark);
// RemoveSubfields(field, mark) appended to out.
void AppendWithoutSubfields(std::string& out, std::string_view field, std::string_view mark);

// The record with each field dropped that equals an earlier kept one once
// the "@7" subfields of both are removed; the first of such fields stays.
std::string RemoveDuplicateFields(std::string_view record);

}  // namespace convert::authority
