#include "convert/builders/later_editions.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace convert {
namespace {

// A radix tree of the later texts without their last byte: each node is one
// such front (or a branch between fronts) and keeps the greatest last byte
// of the texts with that front. Labels are views into the texts.
class FrontTree {
 public:
  FrontTree() : nodes_(1) {}

  void Add(std::string_view text) {
    if (text.empty()) return;
    const std::string_view front = text.substr(0, text.size() - 1);
    const int last = static_cast<unsigned char>(text.back());
    uint32_t node = 0;
    size_t pos = 0;
    while (pos < front.size()) {
      const uint32_t child = Child(node, front[pos]);
      if (child == kNone) {
        nodes_.push_back({front.substr(pos), last, {}});
        nodes_[node].children.emplace_back(front[pos], Last());
        return;
      }
      const std::string_view label = nodes_[child].label;
      const std::string_view rest = front.substr(pos);
      const size_t common = static_cast<size_t>(
          std::mismatch(label.begin(), label.end(), rest.begin(), rest.end()).first - label.begin());
      if (common < label.size()) {
        // The front ends or leaves the label inside it: the label splits.
        nodes_.push_back({label.substr(0, common), -1, {{label[common], child}}});
        nodes_[child].label = label.substr(common);
        SetChild(node, front[pos], Last());
        node = Last();
      } else {
        node = child;
      }
      pos += common;
    }
    nodes_[node].greatestLast = std::max(nodes_[node].greatestLast, last);
  }

  // Whether a text added so far supersedes text: one whose front is a front
  // of text (or all of it) with a greater last byte.
  bool Supersedes(std::string_view text) const {
    if (text.empty()) return false;
    const int last = static_cast<unsigned char>(text.back());
    uint32_t node = 0;
    size_t pos = 0;
    while (true) {
      if (nodes_[node].greatestLast > last) return true;
      if (pos == text.size()) return false;
      const uint32_t child = Child(node, text[pos]);
      if (child == kNone) return false;
      const std::string_view label = nodes_[child].label;
      if (text.substr(pos, label.size()) != label) return false;
      pos += label.size();
      node = child;
    }
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Node {
    std::string_view label;  // the bytes from the parent's front to this one
    int greatestLast = -1;   // -1: no text has this front
    std::vector<std::pair<char, uint32_t>> children;
  };

  uint32_t Last() const { return static_cast<uint32_t>(nodes_.size() - 1); }
  uint32_t Child(uint32_t node, char first) const {
    for (const auto& [c, child] : nodes_[node].children)
      if (c == first) return child;
    return kNone;
  }
  void SetChild(uint32_t node, char first, uint32_t child) {
    for (auto& [c, existing] : nodes_[node].children)
      if (c == first) existing = child;
  }

  std::vector<Node> nodes_;
};

// y supersedes x, compared directly.
bool SupersededBy(std::string_view x, std::string_view y) {
  if (y.empty()) return false;
  const size_t common = y.size() - 1;
  if (x.size() < common || x.empty() || x.substr(0, common) != y.substr(0, common)) return false;
  return static_cast<unsigned char>(y.back()) > static_cast<unsigned char>(x.back());
}

// Up to this many texts are compared pair by pair.
constexpr size_t kComparedPairwise = 8;

}  // namespace

std::vector<bool> SupersededByLater(const std::vector<std::string>& texts) {
  std::vector<bool> superseded(texts.size());
  if (texts.size() <= kComparedPairwise) {
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size() && !superseded[i]; ++j)
        superseded[i] = SupersededBy(texts[i], texts[j]);
    return superseded;
  }
  FrontTree later;
  for (size_t i = texts.size(); i-- > 0;) {
    superseded[i] = later.Supersedes(texts[i]);
    later.Add(texts[i]);
  }
  return superseded;
}

}  // namespace convert
