// A subject converter over a temporary application folder whose Config/
// holds the list files a test gives (GBK texts); the lists it does not give
// are written empty, so nothing is reported missing unless asked.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"
#include "convert/engine/subjects/subject_converter.h"
#include "tests/support/temp_app_dir.h"

namespace subjects_test {

inline constexpr char ESC = 0x1B;

inline const char* const kListNames[] = {"Year-Z",   "Book-J",   "Zone-Y",      "Person-A",
                                         "Family-A", "Unit-A",   "Write-Format"};

inline std::string ListFile(std::string_view name) {
  return "Config/List(" + std::string(name) + ").txt";
}

// Lines joined with CR LF, the last one ended too.
inline std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) out.append(l).append("\r\n");
  return out;
}

struct Subjects {
  // name -> file bytes; every other list is written empty.
  explicit Subjects(const std::map<std::string, std::string>& files = {},
                    bool writeOthers = true) {
    for (const char* name : kListNames) {
      auto hit = files.find(name);
      if (hit != files.end()) {
        app.Write(ListFile(name), hit->second);
      } else if (writeOthers) {
        app.Write(ListFile(name), "");
      }
    }
    converter.SetApplicationDirectory(app.path());
    converter.LoadLists();
  }
  std::string Convert(std::string_view kind, std::string_view heading, std::string_view reading,
                      std::string_view system) {
    return converter.ConvertSubjectHeading(kind, heading, reading, system);
  }
  testing_support::TempAppDir app;
  convert::ConversionState state;
  convert::CSubjectConverter converter{state};
};

}  // namespace subjects_test
