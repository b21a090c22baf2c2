// The key of a lookup: a one-byte mark (RS, "@") and a tag side by side.
#pragma once

#include <string>
#include <string_view>

namespace convert {

// On the stack when short (as every tag is): a lookup without an allocation.
class SearchKey {
 public:
  SearchKey(char separator, std::string_view tag) {
    size_ = tag.size() + 1;
    char* p = size_ <= sizeof small_ ? small_ : (large_.resize(size_), large_.data());
    p[0] = separator;
    // Tags are a few bytes: a loop costs less than a call.
    for (size_t i = 0; i < tag.size(); ++i) p[i + 1] = tag[i];
    data_ = p;
  }
  SearchKey(const SearchKey&) = delete;
  SearchKey& operator=(const SearchKey&) = delete;
  std::string_view view() const { return {data_, size_}; }

 private:
  char small_[32];
  std::string large_;
  const char* data_;
  size_t size_;
};

}  // namespace convert
