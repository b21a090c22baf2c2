// The bytes that give a converter's answer and a saved record their shape:
// FS ends the record and warnings come behind it, each ended by ESC, and a
// record built from the answer uses GS, RS and US. An NII value may hold
// any byte but RS, so those others are taken out where the values come in.
#pragma once

#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"

namespace convert {

// Every FS, GS, US and ESC in the work record and the linked author records
// becomes a blank. Answers the warning line (ended by ESC) that names the
// items where that happened, or the empty text. source is the text they
// were made from, cut at every FS when cutAtFs: where it holds none of the
// bytes the cut left, the records are not searched one by one.
std::string BlankStructureBytes(ConversionState& state, std::string_view source, bool cutAtFs);

}  // namespace convert
