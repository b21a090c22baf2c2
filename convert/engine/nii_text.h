// Reading NII record texts: items ("tag=" and a value behind a separator),
// groups between an open and a close item, stretches between marks, and
// texts cut at a separator string. A lookup that finds nothing answers kEnd.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "convert/engine/conversion_state.h"
#include "convert/engine/record_marks.h"

namespace convert {

class NiiText {
 public:
  explicit NiiText(ConversionState& state) : state_(state) {}

  // The value of the n-th item "tag" (with its "="), found behind separator.
  std::string GetItem(std::string_view text, char separator, std::string_view tag, int n) const;
  // The content of the n-th group from open item to close item.
  std::string GetGroup(std::string_view text, char separator, std::string_view open,
                       std::string_view close, int n) const;
  // The n-th stretch between an open mark and the next close mark.
  std::string GetBetween(std::string_view text, std::string_view open, std::string_view close,
                         int n) const;
  // The n-th field of text cut at a separator string; empty beyond the last.
  std::string GetStringField(std::string_view text, std::string_view separator, int n) const;
  // Every field of text cut at separator, in one walk: GetStringField for n =
  // 0, 1, ... up to the last (every field beyond it is empty).
  std::vector<std::string> GetStringFields(std::string_view text, std::string_view separator) const;

 private:
  ConversionState& state_;
};

}  // namespace convert
