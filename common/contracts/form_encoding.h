// application/x-www-form-urlencoded over the GBK bytes of a value: letters,
// digits and "*-._" stay, a blank becomes "+", every other byte "%XX".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace requests {

std::string FormEncode(std::string_view value);
// The reverse: "+" is a blank, "%XX" a byte; a "%" without two hexadecimal
// digits stays as it is.
std::string FormDecode(std::string_view encoded);

// A form body cut at "&" and at the first "=" of each pair, keys and values
// decoded, in the order sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;
FormFields ParseForm(std::string_view body);
// The first value of key; nullopt when the key is absent.
std::optional<std::string> FormValue(const FormFields& fields, std::string_view key);

}  // namespace requests
