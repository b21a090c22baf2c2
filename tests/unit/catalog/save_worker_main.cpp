// catalog_save_worker db|iso PATH COUNT NAME: COUNT saves of records named
// NAME-1 ... into the database or exchange file at PATH, as one workstation
// would make them; exits 1 at the first failure.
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
    } else if (catalog::AppendToExchangeFile(path, iso.record) != catalog::ExchangeAppend::Saved) {
      std::fprintf(stderr, "append %d failed\n", i);
      return 1;
    }
  }
  return 0;
}
