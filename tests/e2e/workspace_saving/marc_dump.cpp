#include "tests/e2e/workspace_saving/marc_dump.h"

#include <cstdio>

#include "common/pieces.h"

namespace e2e {
namespace {

constexpr size_t kLeaderBytes = 24;

struct Field {
  std::string tag, body;   // indicators and content, marks as "@"
};

std::vector<Field> FieldsOf(const std::vector<catalog::RecordRow>& rows) {
  std::vector<Field> fields;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (!rows[i].tag.empty()) {
      fields.push_back({rows[i].tag, rows[i].indicators + rows[i].content});
    } else if (!fields.empty()) {
      fields.back().body += rows[i].content;   // a continuation row
    }
  }
  return fields;
}

// "$a data $b data": the "@" marks that begin a character (a GBK trail byte
// may be "@" too).
std::string Subfields(const std::string& content) {
  std::string out;
  for (size_t i = 0; i < content.size(); i += common::CharLength(content, i)) {
    if (content[i] == '@' && i + 1 < content.size()) {
      if (!out.empty()) out += ' ';
      out += '$';
      out += content[++i];
      out += ' ';
      continue;
    }
    out.append(content, i, common::CharLength(content, i));
  }
  return out;
}

std::string Number(size_t value, int digits) {
  std::string text = std::to_string(value);
  return std::string(digits - text.size(), '0') + text;
}

}  // namespace

std::vector<std::vector<std::string>> MarcDumpRecords(const std::string& isoFile) {
  std::vector<std::vector<std::string>> records;
  FILE* pipe = ::popen(("yaz-marcdump -i marc -o line '" + isoFile + "' 2>&1").c_str(), "r");
  if (!pipe) return records;
  std::string out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // Its exit status tells of the bytes it skipped between records too: the
  // lines it prints are what is compared.
  ::pclose(pipe);
  if (out.empty()) return {{"yaz-marcdump printed nothing"}};
  bool open = false;
  for (const std::string& line : common::SplitPieces(out, "\n")) {
    // Known and expected: the leader's blank entry-map places, and the CR LF
    // the exchange file puts between its records.
    if (line.rfind("(Length implementation at offset 2", 0) == 0) continue;
    if (line.rfind("<!-- Skipping bad byte 13 ", 0) == 0 || line.rfind("<!-- Skipping bad byte 10 ", 0) == 0) continue;
    if (line.empty()) {
      open = false;
      continue;
    }
    if (!open) records.emplace_back();
    open = true;
    records.back().push_back(line);
  }
  return records;
}

std::vector<std::string> DumpLinesOf(const std::vector<catalog::RecordRow>& rows) {
  std::vector<Field> fields = FieldsOf(rows);
  size_t base = kLeaderBytes + 12 * fields.size() + 1;
  size_t length = base + 1;
  for (const Field& f : fields) length += f.body.size() + 1;
  // The reader prints the leader with the lengths it read, a blank at
  // position 22 as the 0 it assumes.
  const std::string& label = rows.at(0).content;
  std::string map = label.substr(20, 4);
  if (map[2] == ' ') map[2] = '0';
  std::vector<std::string> lines = {Number(length, 5) + label.substr(5, 7) + Number(base, 5) + label.substr(17, 3) + map};
  for (const Field& f : fields) {
    bool control = f.tag < "010";
    lines.push_back(f.tag + " " + (control ? f.body : f.body.substr(0, 2) + " " + Subfields(f.body.substr(2))));
  }
  return lines;
}

}  // namespace e2e
