// A small ISO 2709 writer for tests: turns a converter's record text (label,
// fields opened by RS, subfields opened by "@") into an exchange record, so
// an outside reader can check what the converters make.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace iso2709_test {

// "@" opens a subfield only where a character begins: in GBK it is also the
// trail byte of characters such as 桜 (97 40).
inline std::string SubfieldMarksToUs(std::string_view data) {
  std::string out;
  for (size_t i = 0; i < data.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(data[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < data.size()) {
      out.push_back(data[i]);
      out.push_back(data[++i]);
    } else {
      out.push_back(c == '@' ? '\x1F' : data[i]);
    }
  }
  return out;
}

inline std::string ToIso2709(std::string_view record) {
  std::string label(record.substr(0, 24));
  std::vector<std::string> fields;
  for (size_t open = record.find('\x1E', 24); open != std::string_view::npos;) {
    size_t next = record.find('\x1E', open + 1);
    fields.emplace_back(record.substr(open + 1, (next == std::string_view::npos ? record.size() : next) - open - 1));
    open = next;
  }
  std::string directory, data;
  char entry[16];
  for (const std::string& field : fields) {
    std::string body = SubfieldMarksToUs(field.substr(3)) + '\x1E';
    std::snprintf(entry, sizeof entry, "%.3s%04zu%05zu", field.c_str(), body.size(), data.size());
    directory += entry;
    data += body;
  }
  directory += '\x1E';
  const size_t base = 24 + directory.size();
  const size_t length = base + data.size() + 1;
  char number[8];
  std::snprintf(number, sizeof number, "%05zu", length);
  label.replace(0, 5, number);
  std::snprintf(number, sizeof number, "%05zu", base);
  label.replace(12, 5, number);
  return label + directory + data + '\x1D';
}

}  // namespace iso2709_test
