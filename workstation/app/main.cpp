// The main program: one dialog, run modally; the program ends with it. The
// application folder is decided here, once, before anything reads a file.
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"
#include "platform/ui/wx/install.h"
#include "workstation/app/run_main_dialog.h"

int main(int argc, char** argv) {
  std::string shown;
  std::optional<std::string> folder = fs::CurrentDirectory(&shown);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(fs::FromDiskMarked(argv[i]));
  ui::wx_backend::InstallChosenBackend(argc, argv, folder.value_or(""));
  workstation::RunMainProgram(folder, shown, arguments);
  ui::wx_backend::Uninstall();
  return folder ? 0 : 1;
}
