// tavrin_show <PluginName> [argument] [--app-dir=DIR]
//
// Loads <app>/Execute/<PluginName>.dll, calls <PluginName>Dialog with the
// argument and prints the answer. The argument is taken as UTF-8 from the
// command line and handed over in GBK; the answer is printed as UTF-8, its
// record separators named. Without arguments it prints how to call each
// kind of plug-in.
// Dialogs show on the desktop when a display is available, headless when
// TAVRIN_UI=headless or there is no display.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/plugin/plugin.h"
#include "platform/text/gbk.h"
#include "platform/ui/wx/install.h"

namespace {

// Written in GBK like every text of the program, and shown in UTF-8.
const char kUsage[] =
    "usage: tavrin_show <PluginName> [argument] [--app-dir=DIR]\n"
    "\n"
    "Calls <PluginName>Dialog of <app>/Execute/<PluginName>.dll with the argument and\n"
    "prints its answer (\"$QRN$C=\" and the content, or \"$QRN$W=\" and a message).\n"
    "The application folder is DIR, else $TAVRIN_APP_DIR, else the built one. The\n"
    "argument's pieces are joined by \"◎\"; the first is always the application folder.\n"
    "In the answer, the record separators are shown as <RS>, <FS>, <GS>, <US>, <ESC>.\n"
    "\n"
    "The argument of each kind of plug-in:\n"
    "  converters (TavrinTransSeries, TavrinTransBooks, TavrinTransAuthor):\n"
    "    <app>◎<NII record: its lines each ended by RS; linked author records follow, each after FS>\n"
    "  project-server client (TavrinRomate):\n"
    "    <app>◎<script path>◎<host>◎<port>◎<form body>\n"
    "  NII client (TavrinRomateNII):\n"
    "    <app>◎<path>◎<host>◎<port>◎GETHANDLE◎<user>◎◎<password>◎<rights>\n"
    "    <app>◎<path>◎<host>◎<port>◎SEARCH◎<database>◎<BOOK|SERIAL>◎<expression>◎<rights>\n"
    "  dialog plug-ins (TavrinStatis and the editors and settings dialogs): their own\n"
    "  pieces come first, the screen size and the tooltip switch last:\n"
    "    <app>[◎<the plug-in's own pieces>]◎<screen size 0-3>◎<tooltip switch>\n"
    "  their own pieces:\n"
    "    TavrinStatis, TavrinKeyGBK: none\n"
    "    TavrinTagHAD, TavrinTag100, 105, 106, 110: <field text after its tag>\n"
    "    TavrinTagGBK: <field text>◎<Books|Author>\n"
    "    TavrinAddress: <vekid>◎<rights>\n"
    "    TavrinNewsRead, TavrinNewsCheck, TavrinUser: <path>◎<host>◎<port>◎<vekid>\n"
    "    TavrinNewsWrite: <path>◎<host>◎<port>◎<vekid>◎<sender>◎<rights>\n"
    "    TavrinSystem: <path>◎<host>◎<port>◎<vekid>◎<locations>◎<rights>\n"
    "\n"
    "Examples:\n"
    "  tavrin_show TavrinStatis \"$PWD/build/app◎0◎0\"\n"
    "  tavrin_show TavrinTagGBK \"$PWD/build/app◎2001 @a红楼梦@f曹雪芹◎Books◎1◎0\"\n"
    "  tavrin_show TavrinRomate \"$PWD/build/app◎/tavrin/server.php◎127.0.0.1◎8080◎ways=NUMBER&table=TavrinUser\"\n";

int Usage() {
  std::fputs(text::GbkToUtf8(kUsage).c_str(), stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string appDir = TAVRIN_APP_DIR_DEFAULT;
  if (const char* env = std::getenv("TAVRIN_APP_DIR"); env && *env) appDir = env;
  std::string name;
  std::string argumentUtf8;
  bool haveArgument = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--app-dir=", 0) == 0) appDir = a.substr(10);
    else if (a == "--help" || a == "-h") return Usage();
    else if (name.empty()) name = a;
    else if (!haveArgument) argumentUtf8 = a, haveArgument = true;
    else return Usage();
  }
  // A name is a file name in Execute/, never a path.
  if (argc < 2 || name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return Usage();

  auto argument = text::Utf8ToGbk(argumentUtf8);
  if (!argument) {
    std::fprintf(stderr, "tavrin_show: the argument has a character with no GBK form\n");
    return 2;
  }

  const char* mode = std::getenv("TAVRIN_UI");
  bool asked = mode && std::strcmp(mode, "headless") == 0;
  const bool desktop = ui::wx_backend::InstallChosenBackend(argc, argv, appDir);
  if (!desktop && !asked)
    std::fprintf(stderr, "tavrin_show: no display, running headless\n");

  plugin::CallResult result = plugin::CallPlugin(appDir, name, *argument);
  int rc = 0;
  switch (result.status) {
    case plugin::Status::Ok:
      std::printf("%s\n", text::GbkToUtf8(text::NameControlBytes(result.answer, true)).c_str());
      break;
    case plugin::Status::NotLoadable:
      std::fprintf(stderr, "tavrin_show: %s cannot be loaded: %s\n",
                   plugin::PluginPath(appDir, name).c_str(), result.detail.c_str());
      rc = 1;
      break;
    case plugin::Status::NoExport:
      std::fprintf(stderr, "tavrin_show: %s has no export %sDialog\n", plugin::PluginPath(appDir, name).c_str(),
                   name.c_str());
      rc = 1;
      break;
  }
  if (desktop) ui::wx_backend::Uninstall();
  return rc;
}
