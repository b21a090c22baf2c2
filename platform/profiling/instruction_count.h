// Counting the instructions of chosen stretches of a program with callgrind
// (`valgrind --tool=callgrind`), which does not move with the machine's
// load: the program runs itself under callgrind with collection off, turns it
// on around each stretch and names each count; the counts are read from the
// files callgrind writes. For benchmarks.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace profiling {

// Collection on or off (it starts off); nothing when not under callgrind.
void ToggleInstructionCount();
// Writes the instructions collected since the last dump under label and
// starts again from zero.
void DumpInstructionCount(const std::string& label);

// Runs program with arguments under callgrind, collection off at the start,
// waits for it and answers the instructions of each labelled dump it made.
// False when it did not run or did not exit with 0.
bool CountInstructions(const std::string& program, const std::vector<std::string>& arguments,
                       std::map<std::string, double>& counts);

}  // namespace profiling
