// Fields a builder makes in a loop and puts into the record together: one
// pass over the record in place of a search and a move of the record's tail
// for each, where fields of different tags alternate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convert {

class PendingFields {
 public:
  void Add(std::string_view tag, std::string_view field);
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::string_view Tag(size_t i) const;
  std::string_view Field(size_t i) const;

 private:
  struct Entry {
    size_t tag, field, end;  // offsets into bytes_
  };
  std::string bytes_;
  std::vector<Entry> entries_;
};

}  // namespace convert
