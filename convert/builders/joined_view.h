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

// A field text made by appending, in the object itself while it is short
// (most are), on the heap beyond that.
class InlineText {
 public:
  InlineText() = default;
  InlineText(const InlineText&) = delete;
  InlineText& operator=(const InlineText&) = delete;

  InlineText& operator+=(std::string_view text) {
    if (!spilled_ && size_ + text.size() <= sizeof stack_) {
      if (!text.empty()) std::memcpy(stack_ + size_, text.data(), text.size());
      size_ += text.size();
      return *this;
    }
    if (!spilled_) {
      heap_.reserve(2 * (size_ + text.size()));
      heap_.assign(stack_, size_);
      spilled_ = true;
    }
    heap_.append(text);
    return *this;
  }
  operator std::string_view() const {
    return spilled_ ? std::string_view(heap_) : std::string_view(stack_, size_);
  }

 private:
  char stack_[128];
  size_t size_ = 0;
  bool spilled_ = false;
  std::string heap_;
};

}  // namespace convert
