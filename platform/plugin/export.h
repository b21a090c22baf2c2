// The plug-in side of the export: TAVRIN_PLUGIN_EXPORT(TavrinStatis, Run)
// defines extern "C" char* TavrinStatisDialog(const char*), the only symbol
// the library exports, over a function std::string Run(const std::string&).
// The answer is malloc'ed; the caller frees it. No exception leaves the
// library: one that escapes fn becomes a failure answer.
#pragma once

#include <string>

namespace plugin {
char* ToCAnswer(const std::string& answer);
char* FailureAnswer(const char* what);
}  // namespace plugin

#define TAVRIN_PLUGIN_EXPORT(Name, fn)                                   \
  extern "C" __attribute__((visibility("default"))) char* Name##Dialog(  \
      const char* argument) {                                            \
    try {                                                                \
      return ::plugin::ToCAnswer(fn(std::string(argument ? argument : ""))); \
    } catch (const std::exception& e) {                                  \
      return ::plugin::FailureAnswer(e.what());                          \
    } catch (...) {                                                      \
      return ::plugin::FailureAnswer("");                                \
    }                                                                    \
  }
