// tavrin_make_db SCHEMA.sql OUT: a new database file OUT holding the schema;
// an old OUT is replaced only once the new one is complete.
#include <cstdio>
#include <string>

#include "platform/db/db.h"
#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavrin_make_db SCHEMA.sql OUT\n");
    return 2;
  }
  // Names from the command line are the disk's; the layer takes GBK.
  const std::string out = fs::FromDiskMarked(argv[2]);
  const std::string temp = out + ".new";
  auto schema = fs::ReadFile(fs::FromDiskMarked(argv[1]));
  if (!schema) {
    std::fprintf(stderr, "tavrin_make_db: cannot read %s\n", argv[1]);
    return 1;
  }
  fs::RemoveFile(temp);
  std::string error;
  {
    auto database = db::Database::Create(temp, &error);
    if (!database || !database->Execute(*schema)) {
      if (database) error = database->Error();
      std::fprintf(stderr, "tavrin_make_db: %s\n", error.c_str());
      fs::RemoveFile(temp);
      return 1;
    }
  }
  if (!fs::RenameFile(temp, out)) {
    std::fprintf(stderr, "tavrin_make_db: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
