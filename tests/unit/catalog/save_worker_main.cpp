// catalog_save_worker db|iso PATH COUNT NAME: COUNT saves of records named
// NAME-1 ... into the database or exchange file at PATH, as one workstation
// would make them. Exits at the first failure: 1, or 3 for an exchange-file
// write that failed after the file was opened.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalog/exchange_file.h"
#include "catalog/iso2709.h"
#include "catalog/temporary_db.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string mode = argv[1], path = argv[2], name = argv[4];
  const int count = std::atoi(argv[3]);
  // Under a file-size limit a write then fails instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  for (int i = 1; i <= count; ++i) {
    catalog::Record record;
    record.label = "00000nam0 2200000   45  ";
    record.fields.push_back(catalog::Field::FromTaggedText("001" + name + "-" + std::to_string(i)));
    // Records of a few kilobytes, so that interleaved writes would show.
    record.fields.push_back(catalog::Field::FromTaggedText("330  @a" + std::string(3000 + i, 'x')));
    catalog::IsoBuild iso = catalog::BuildIsoRecord(record);
    if (!iso.ok()) return 1;
    if (mode == "db") {
      catalog::DbSave saved = catalog::AppendBibRecordToDb(path, iso.record, "20240131");
      if (!saved.ok) {
        std::fprintf(stderr, "save %d: %s\n", i, saved.error.c_str());
        return 1;
      }
    } else {
      catalog::ExchangeAppend appended = catalog::AppendToExchangeFile(path, iso.record);
      if (appended != catalog::ExchangeAppend::Saved) {
        std::fprintf(stderr, "append %d failed\n", i);
        return appended == catalog::ExchangeAppend::WriteFailed ? 3 : 1;
      }
    }
  }
  return 0;
}
