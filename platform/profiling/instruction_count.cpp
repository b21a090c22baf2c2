/*
 * Runs a program under callgrind in a child process and gathers one number per labelled dump.
 * CountInstructions makes a temporary folder, has callgrind write there, reads the files back and
 * deletes the folder. The toggle and dump requests are made inside the measured program and reach
 * the reader only through those files.
 */
#include "platform/profiling/instruction_count.h"

#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace profiling {

void ToggleInstructionCount() { CALLGRIND_TOGGLE_COLLECT; }

void DumpInstructionCount(const std::string& label) {
  // The request takes the pointer; label outlives the statement.
  CALLGRIND_DUMP_STATS_AT(label.c_str());
}

namespace {

bool RunUnderCallgrind(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder) {
  std::vector<std::string> words = {"valgrind", "--tool=callgrind", "--collect-atstart=no",
                                    "--quiet",
                                    "--callgrind-out-file=" + folder + "/callgrind.out", program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must not change between here and execvp.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    execvp(argv[0], argv.data());
    std::perror("valgrind");
    // Reached only when execvp failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent, and 127 makes the parent answer false.
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::map<std::string, double> ReadCounts(const std::string& folder) {
  std::map<std::string, double> counts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    std::string line, label;
    const std::string trigger = "desc: Trigger: Client Request: ";
    while (std::getline(in, line)) {
      if (line.rfind(trigger, 0) == 0) label = line.substr(trigger.size());
      // A dump without a client label is skipped. stod stops at the first blank after the number,
      // so "summary: 1200 300" gives 1200.
      if (line.rfind("summary: ", 0) == 0 && !label.empty())
        counts[label] = std::stod(line.substr(9));
    }
  }
  return counts;
}

}  // namespace

bool CountInstructions(const std::string& program, const std::vector<std::string>& arguments,
                       std::map<std::string, double>& counts) {
  std::string folder = (std::filesystem::temp_directory_path() / "instructions-XXXXXX").string();
  if (!mkdtemp(folder.data())) return false;
  const bool ran = RunUnderCallgrind(program, arguments, folder);
  // counts is replaced only after a good run; on failure the caller's map stays as it was.
  if (ran) counts = ReadCounts(folder);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return ran;
}

}  // namespace profiling
