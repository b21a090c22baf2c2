// Opening documents and web addresses, and starting programs, always with an
// argument vector: no text ever passes through a command shell.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace shell {

// Opens a document or web address with the desktop's handler (xdg-open),
// started and not waited for. Answers a code in the manner of the program's
// link label, for what fails at once: above 32 the opener was started, 2 the
// file was not found, 31 there is no opener, 8 not enough memory.
int OpenDocument(const std::string& target);
// Tests put an opener of their own in place of the desktop's (nullptr: the
// desktop's again), so no browser is ever started by a test.
void SetDocumentOpener(std::function<int(const std::string&)> opener);

// Starts program with the arguments (argv[0] is the program's path), detached;
// the path and the arguments are GBK text, handed to the system in its own
// encoding (a started program of ours reads them back with fs::FromDisk);
// extraEnvironment is added to the inherited environment. False when it could
// not be started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& extraEnvironment = {});

}  // namespace shell
