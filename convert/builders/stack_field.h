// A field text built on the stack. Most control and number fields are a
// few dozen bytes, just past what a std::string holds without allocating;
// InsertField copies the text into the record, so it need not own it.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace convert {

class StackField {
 public:
  explicit StackField(std::string_view front = {}) { Append(front); }
  StackField(const StackField&) = delete;
  StackField& operator=(const StackField&) = delete;

  StackField& Append(std::string_view text) {
    if (text.empty()) return *this;
    if (!spilled_.empty() || size_ + text.size() > kRoom) {
      // Longer than the room: the rest of the text goes to the heap.
      if (spilled_.empty()) spilled_.assign(bytes_, size_);
      spilled_.append(text);
    } else {
      std::memcpy(bytes_ + size_, text.data(), text.size());
      size_ += text.size();
    }
    return *this;
  }

  std::string_view View() const {
    return spilled_.empty() ? std::string_view(bytes_, size_) : std::string_view(spilled_);
  }

 private:
  static constexpr size_t kRoom = 128;
  char bytes_[kRoom];
  size_t size_ = 0;
  std::string spilled_;
};

}  // namespace convert
