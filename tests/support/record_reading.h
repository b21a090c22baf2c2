// Reading a record list's document as the tests check it: a field as its
// tagged field text, the n-th field of a tag as its body.
#pragma once

#include <optional>
#include <string>

#include "workstation/workspace/record_document.h"

namespace testing_support {

inline std::optional<std::string> FieldText(const workstation::RecordDocument& doc, int n) {
  if (n < 0 || n >= doc.FieldCount()) return std::nullopt;
  return doc.field(n).TaggedText();
}

inline std::optional<std::string> BodyOfTag(const workstation::RecordDocument& doc, const std::string& tag, int n) {
  for (int f = 0; f < doc.FieldCount(); ++f)
    if (doc.field(f).tag() == tag && n-- == 0) return doc.field(f).Body();
  return std::nullopt;
}

}  // namespace testing_support
