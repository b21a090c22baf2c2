// The main program: one dialog, run modally; the program ends with it.
#include <string>
#include <vector>

#include "platform/fs/fs.h"
#include "platform/ui/wx/install.h"
#include "workstation/app/run_main_dialog.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  ui::wx_backend::InstallChosenBackend(argc, argv, fs::CurrentDirectory());
  workstation::RunMainDialog(std::move(arguments));
  ui::wx_backend::Uninstall();
  return 0;
}
