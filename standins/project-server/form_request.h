// One form request of the project server: the form body in, the marked reply
// text out ("@VORMIKA@ PHP QURY IS RIGHT!", then "_RIGHT_WARN_=" and the rows
// one a line, or "_ERROR_WARN_=" and a text).
#pragma once

#include <string>
#include <string_view>

#include "standins/project-server/store.h"

namespace standin {

inline constexpr std::string_view kSuccessLine = "@VORMIKA@ PHP QURY IS RIGHT!";

std::string RunFormRequest(Store& store, std::string_view body);

std::string RowsReply(const std::vector<std::string>& rows);
std::string ErrorReply(std::string_view text);

}  // namespace standin
