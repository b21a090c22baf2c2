// A plug-in for the tests only: every export appends "<Name> TAB argument LF"
// to the file named by TAVRIN_RECORDER_LOG and answers TAVRIN_RECORDER_ANSWER
// ("$QRN$C=" when it is not set). Copied into a test's own Execute folder
// under the names of the plug-ins the workspace opens.
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/plugin/export.h"

namespace {

std::string Record(const char* name, const std::string& argument) {
  if (const char* log = std::getenv("TAVRIN_RECORDER_LOG"))
    std::ofstream(log, std::ios::binary | std::ios::app) << name << '\t' << argument << '\n';
  const char* answer = std::getenv("TAVRIN_RECORDER_ANSWER");
  return answer ? answer : "$QRN$C=";
}

std::string Address(const std::string& a) { return Record("TavrinAddress", a); }
std::string NewsRead(const std::string& a) { return Record("TavrinNewsRead", a); }
std::string NewsWrite(const std::string& a) { return Record("TavrinNewsWrite", a); }
std::string NewsCheck(const std::string& a) { return Record("TavrinNewsCheck", a); }
std::string User(const std::string& a) { return Record("TavrinUser", a); }
std::string System(const std::string& a) { return Record("TavrinSystem", a); }

}  // namespace

TAVRIN_PLUGIN_EXPORT(TavrinAddress, Address)
TAVRIN_PLUGIN_EXPORT(TavrinNewsRead, NewsRead)
TAVRIN_PLUGIN_EXPORT(TavrinNewsWrite, NewsWrite)
TAVRIN_PLUGIN_EXPORT(TavrinNewsCheck, NewsCheck)
TAVRIN_PLUGIN_EXPORT(TavrinUser, User)
TAVRIN_PLUGIN_EXPORT(TavrinSystem, System)
