#include "common/settings/system_settings.h"

#include "common/settings/settings_keys.h"
#include "common/settings/value_codecs.h"
#include "platform/fs/fs.h"
#include "platform/text/gbk_chars.h"

namespace settings {

namespace {

// Key and value of one line: characters 0-8 and 10 on; character 9 is the
// TAB, which no reader checks.
std::string_view LineKey(std::string_view line) { return line.substr(0, kKeyLength); }
// A line of ten characters or fewer has an empty value; without the test substr would throw on a
// line shorter than ten. "ScreenSiz", TAB, "5" is eleven characters and gives "5".
std::string_view LineValue(std::string_view line) {
  return line.size() > kKeyLength + 1 ? line.substr(kKeyLength + 1) : std::string_view();
}

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += '\t';
  line += value;
  return line;
}

std::optional<std::string> BuildAll(const SettingsValues& values, std::string_view end) {
  std::string out;
  for (const KeyInfo& info : AllKeys()) {
    // A key that was never set is still written, with an empty value, so the number of lines does
    // not vary.
    std::string value = values.Get(info.key);
    // One unfit value rejects the whole text, so no partial result reaches a caller.
    if (!FitsOneLine(value)) return std::nullopt;
    out += KeyLine(info.key, value);
    out += end;
  }
  return out;
}

}  // namespace

bool SettingsValues::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string SettingsValues::Get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void SettingsValues::Set(std::string_view key, std::string value) {
  values_[std::string(key)] = std::move(value);
}

int SettingsValues::Number(std::string_view key) const { return ReadNumber(Get(key)); }
bool SettingsValues::Switch(std::string_view key) const { return ReadSwitch(Get(key)); }
std::vector<std::string> SettingsValues::List(std::string_view key) const {
  return SplitComboList(Get(key));
}
std::string SettingsValues::CodedItem(std::string_view key, int blanks) const {
  return DecodeComboValue(Get(key), blanks);
}

void SettingsValues::SetNumber(std::string_view key, int value) { Set(key, FormatNumber(value)); }
void SettingsValues::SetSwitch(std::string_view key, bool on) { Set(key, FormatSwitch(on)); }
void SettingsValues::SetList(std::string_view key, const std::vector<std::string>& items) {
  Set(key, JoinComboItems(items));
}
void SettingsValues::SetCodedItem(std::string_view key, std::string_view comboText) {
  Set(key, EncodeComboValue(comboText));
}

std::string SystemSettingsPath(const std::string& appDir) {
  return fs::Join(appDir, "Control/System.txt");
}

SettingsFile ParseSystemSettings(std::string_view text) {
  SettingsFile file;
  size_t from = 0;
  while (from < text.size()) {
    size_t lf = text.find('\n', from);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::string_view line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    from = lf == std::string_view::npos ? text.size() : lf + 1;
    if (line.empty()) continue;
    file.lines.emplace_back(line);
    file.contentRead += line;
    file.contentRead += text::kRS;
    if (FindKey(LineKey(line))) file.values.Set(LineKey(line), std::string(LineValue(line)));
  }
  return file;
}

std::optional<SettingsFile> ReadSystemSettings(const std::string& appDir) {
  auto bytes = fs::ReadFile(SystemSettingsPath(appDir));
  if (!bytes) return std::nullopt;
  return ParseSystemSettings(*bytes);
}

bool FitsOneLine(std::string_view value) {
  constexpr char kLineBreaks[] = {'\r', '\n', text::kRS, '\0'};
  return value.find_first_of(kLineBreaks) == std::string_view::npos;
}

std::optional<std::string> BuildSystemFile(const SettingsValues& values) {
  return BuildAll(values, "\r\n");
}

std::optional<std::string> BuildSettingsContent(const SettingsValues& values) {
  return BuildAll(values, std::string_view(&text::kRS, 1));
}

bool WriteSystemSettings(const std::string& appDir, const SettingsValues& values) {
  auto text = BuildSystemFile(values);
  return text && fs::WriteFileAtomic(SystemSettingsPath(appDir), *text);
}

void ReplaceKeyValue(std::vector<std::string>& lines, std::string_view key, std::string_view value) {
  bool found = false;
  for (std::string& line : lines) {
    if (LineKey(line) == key && line.size() >= kKeyLength) {
      // The line is rebuilt whole, so whatever stood at character 9 becomes a TAB. The value is
      // not checked here; a CR or LF in it makes WriteSettingsLines refuse the list.
      line = KeyLine(key, value);
      found = true;
    }
  }
  if (!found) lines.push_back(KeyLine(key, value));
}

bool WriteSettingsLines(const std::string& appDir, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // The text is gathered completely before the write, so a refused line leaves the file
    // untouched.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    text += line;
    text += "\r\n";
  }
  return fs::WriteFileAtomic(SystemSettingsPath(appDir), text);
}

}  // namespace settings
