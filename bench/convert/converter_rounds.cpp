// Whole-process rounds for timing a converter beside yaz-marcdump on the
// same records:
//
//   converter_rounds PLUGIN N        converts N catalogue records of the
//                                    plug-in's kind, cycling, loaded once
//   converter_rounds --iso PLUGIN N FILE
//                                    writes those N converted records to FILE
//                                    as ISO 2709, for yaz-marcdump -i marc
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/convert/record_generator.h"
#include "catalog/iso2709.h"
#include "catalog/record.h"
#include "platform/plugin/plugin.h"

namespace {

std::string KindOf(const std::string& plugin) {
  if (plugin == "TavrinTransBooks") return "BOOK";
  if (plugin == "TavrinTransSeries") return "SERIAL";
  return "NAME";
}

}  // namespace

int main(int argc, char** argv) {
  const bool iso = argc == 5 && std::string(argv[1]) == "--iso";
  if (!iso && argc != 3) {
    std::cerr << "usage: converter_rounds [--iso] PLUGIN N [FILE]\n";
    return 2;
  }
  const std::string plugin = argv[iso ? 2 : 1];
  const long rounds = std::atol(argv[iso ? 3 : 2]);
  const std::string app = TAVRIN_APP_DIR;
  auto library = plugin::Library::Load(app, plugin);
  if (!library) {
    std::cerr << "cannot load " << plugin << "\n";
    return 1;
  }
  std::vector<std::string> arguments;
  for (const std::string& r : bench_records::FixtureRecords(KindOf(plugin)))
    arguments.push_back(bench_records::ConverterArgument(app, r));
  std::ofstream out;
  if (iso) out.open(argv[4], std::ios::binary);
  size_t bytes = 0;
  for (long i = 0; i < rounds; ++i) {
    const std::string answer = library->CallDialog(arguments[i % arguments.size()]).answer;
    bytes += answer.size();
    if (!iso) continue;
    const std::string prefix = "$QRN$C=";
    // The record text ends at FS, where the warnings begin.
    const std::string text = answer.substr(prefix.size(), answer.find('\x1C') - prefix.size());
    const catalog::IsoBuild built = catalog::BuildIsoRecord(catalog::FromRecordText(text));
    if (!built.ok()) {
      std::cerr << "record " << i << " does not fit ISO 2709\n";
      return 1;
    }
    out << built.record;
  }
  std::cout << rounds << " records, " << bytes << " answer bytes\n";
  return 0;
}
