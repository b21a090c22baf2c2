// Texts one behind the other as one view, for a field text that goes in as
// it is made.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace convert {

// The texts one behind the other, viewed: a short text (most field texts
// are) is made in the object itself rather than on the heap. Lives as long
// as the object, so it serves as the argument of one call.
class JoinedView {
 public:
  template <typename... Texts>
  explicit JoinedView(const Texts&... texts) {
    const size_t size = (std::string_view(texts).size() + ...);
    char* out = stack_;
    if (size > sizeof stack_) {
      heap_.resize(size);
      out = heap_.data();
    }
    size_t at = 0;
    auto append = [&out, &at](std::string_view text) {
      if (text.empty()) return;
      std::memcpy(out + at, text.data(), text.size());
      at += text.size();
    };
    (append(texts), ...);
    view_ = std::string_view(out, size);
  }
  JoinedView(const JoinedView&) = delete;
  JoinedView& operator=(const JoinedView&) = delete;

  operator std::string_view() const { return view_; }

 private:
  char stack_[128];
  std::string heap_;
  std::string_view view_;
};

}  // namespace convert
