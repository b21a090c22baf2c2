// Two texts one behind the other as one view, for a field text that goes in
// as it is made.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace convert {

// front + back, viewed: a short text (most field texts of one item are) is
// made in the object itself rather than on the heap. Lives as long as the
// object, so it serves as the argument of one call.
class JoinedView {
 public:
  JoinedView(std::string_view front, std::string_view back) {
    const size_t size = front.size() + back.size();
    char* out = stack_;
    if (size > sizeof stack_) {
      heap_.resize(size);
      out = heap_.data();
    }
    if (!front.empty()) std::memcpy(out, front.data(), front.size());
    if (!back.empty()) std::memcpy(out + front.size(), back.data(), back.size());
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
