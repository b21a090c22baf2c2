// The addresses of the outside web pages and the about box's organisation
// texts live in one data file of the application folder, Control/Pages.txt
// ("key TAB value" lines), so they can be set without building the program.
#pragma once

#include <string>

namespace common {

// The value of key, or an empty text.
std::string OutsidePage(const std::string& appDir, const std::string& key);

// Keys of Control/Pages.txt.
inline constexpr const char* kProductPage = "ProductPage";
inline constexpr const char* kNiiSearchPage = "NiiSearch";
inline constexpr const char* kNiiStatusPage = "NiiStatus";
inline constexpr const char* kHolidayPage = "JapanHolidays";
inline constexpr const char* kEraNamesPage = "JapanEraNames";
// AboutLine1 .. AboutLine5, and LauncherLine for the launcher's about box.

}  // namespace common
