// The key of a lookup: a one-byte mark (RS, "@") and a tag side by side.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace convert {

// Held inside the key when short (as every tag is): a lookup, or a range
// keeping its key, without an allocation, however short-lived the tag it
// was given.
class SearchKey {
 public:
  SearchKey(char separator, std::string_view tag) : size_(tag.size() + 1) {
    if (size_ <= sizeof small_) {
      small_[0] = separator;
      CopyShort(small_ + 1, tag.data(), tag.size());
    } else {
      MakeLarge(separator, tag);
    }
  }
  std::string_view view() const {
    return {size_ <= sizeof small_ ? small_ : large_.data(), size_};
  }
  size_t size() const { return size_; }

 private:
  // Kept out of the inlined short form: a key this long is rare.
  [[gnu::noinline]] void MakeLarge(char separator, std::string_view tag) {
    large_.reserve(size_);
    large_.push_back(separator);
    large_.append(tag);
  }
  // n bytes (at most 31) by two word copies that may overlap, instead of a
  // memcpy call or a byte loop for a text of a few bytes.
  static void CopyShort(char* to, const char* from, size_t n) {
    auto copy = [&](auto word) {
      constexpr size_t w = sizeof word;
      std::memcpy(&word, from, w);
      std::memcpy(to, &word, w);
      std::memcpy(&word, from + n - w, w);
      std::memcpy(to + n - w, &word, w);
    };
    if (n >= 16) copy(Bytes16{});
    else if (n >= 8) copy(uint64_t{});
    else if (n >= 4) copy(uint32_t{});
    else if (n > 0) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  }
  struct Bytes16 { char bytes[16]; };
  char small_[32];
  size_t size_;
  std::string large_;
};

}  // namespace convert
