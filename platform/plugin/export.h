// The plug-in side of the export: TAVRIN_PLUGIN_EXPORT(TavrinStatis, Run)
// defines extern "C" char* TavrinStatisDialog(const char*), the only symbol
// the library exports, over a function std::string Run(const std::string&)
// (or Run(std::string_view)).
// The answer is malloc'ed; the caller frees it. No exception leaves the
// library: one that escapes fn becomes a failure answer.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace plugin {
char* ToCAnswer(const std::string& answer);
char* FailureAnswer(const char* what);

// fn of the argument: a function that takes a std::string_view reads the
// caller's text in place, any other is given its own copy.
template <class Fn>
std::string CallWithArgument(Fn& fn, const char* argument) {
  if constexpr (std::is_invocable_v<Fn&, std::string_view>)
    return fn(std::string_view(argument ? argument : ""));
  else
    return fn(std::string(argument ? argument : ""));
}
}  // namespace plugin

#define TAVRIN_PLUGIN_EXPORT(Name, fn)                                   \
  extern "C" __attribute__((visibility("default"))) char* Name##Dialog(  \
      const char* argument) {                                            \
    try {                                                                \
      return ::plugin::ToCAnswer(::plugin::CallWithArgument(fn, argument)); \
    } catch (const std::exception& e) {                                  \
      return ::plugin::FailureAnswer(e.what());                          \
    } catch (...) {                                                      \
      return ::plugin::FailureAnswer("");                                \
    }                                                                    \
  }
