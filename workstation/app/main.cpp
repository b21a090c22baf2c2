// The main program: one dialog, run modally; the program ends with it. The
// application folder is decided here, once, before anything reads a file.
#include <string>
#include <vector>

#include "platform/fs/fs.h"
#include "platform/ui/wx/install.h"
#include "workstation/app/run_main_dialog.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  workstation::StartOptions start = workstation::DecideStart(fs::CurrentDirectory(), arguments);
  ui::wx_backend::InstallChosenBackend(argc, argv, start.folder.path());
  workstation::RunMainDialog(std::move(start));
  ui::wx_backend::Uninstall();
  return 0;
}
