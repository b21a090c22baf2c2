// Control/System.txt: one setting a line, the nine-character key, a TAB and
// the value as it stands; lines end in CR LF (readers accept LF too). The
// server copy of the settings is the same 44 lines with RS for the line end.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// Values by key as they stand in the file (a protected value stays sealed).
// A key never read is the empty text, 0, off and no items.
class SettingsValues {
 public:
  bool Has(std::string_view key) const;
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string value);

  int Number(std::string_view key) const;
  bool Switch(std::string_view key) const;
  std::vector<std::string> List(std::string_view key) const;
  std::string CodedItem(std::string_view key, int blanks) const;

  void SetNumber(std::string_view key, int value);
  void SetSwitch(std::string_view key, bool on);
  void SetList(std::string_view key, const std::vector<std::string>& items);
  void SetCodedItem(std::string_view key, std::string_view comboText);

  bool operator==(const SettingsValues&) const = default;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

struct SettingsFile {
  SettingsValues values;              // known keys, the last line of a key winning
  std::vector<std::string> lines;     // every non-empty line as it stands, in file order
  std::string contentRead;            // the same lines, each followed by RS
};

// "<appDir>/Control/System.txt"
std::string SystemSettingsPath(const std::string& appDir);

// Reads a file's text: lines cut at LF (a CR before the LF is the line end's),
// empty lines skipped, the first nine characters the key, the value from
// character 10 on. Lines whose key is unknown are kept in lines only.
SettingsFile ParseSystemSettings(std::string_view text);
// nullopt when the file cannot be read.
std::optional<SettingsFile> ReadSystemSettings(const std::string& appDir);

// A value fits a line when it holds no CR, LF or RS.
bool FitsOneLine(std::string_view value);

// The 44 lines in writing order, key TAB value CR LF; nullopt when a value
// would break its line.
std::optional<std::string> BuildSystemFile(const SettingsValues& values);
// The server copy: the 44 keys, key TAB value RS each.
std::optional<std::string> BuildSettingsContent(const SettingsValues& values);
// Writes the whole file through a temporary file and a rename; false (and the
// file as it was) when a value does not fit or the write fails.
bool WriteSystemSettings(const std::string& appDir, const SettingsValues& values);

// Every line of the key gets the value (a line is added when the key has
// none); other lines keep their text and order.
void ReplaceKeyValue(std::vector<std::string>& lines, std::string_view key, std::string_view value);
// Writes lines as they are, each + CR LF, through a temporary file.
bool WriteSettingsLines(const std::string& appDir, const std::vector<std::string>& lines);

}  // namespace settings
