// The main program's side of the three converters: one call each with the
// application folder and a record text.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/ui.h"

namespace workstation {

enum class ConverterKind { Book, Serial, Author };

// The content of a successful answer (the CNMARC record, FS, the warnings).
// nullopt when the conversion failed: a library that does not load, has no
// export or answers a failure (each reported under its code), or an empty
// answer, which holds no record.
std::optional<std::string> Convert(ui::Dialog& owner, const std::string& appDir, ConverterKind kind,
                                   const std::string& recordText);

}  // namespace workstation
