// Which NDC field texts a later one supersedes: a later text y drops x when
// the two agree in all but y's last byte and that byte is greater (the same
// number in a later edition).
#pragma once

#include <string>
#include <vector>

namespace convert {

// For each text, whether a text behind it in the list supersedes it; in
// one walk from the back over a tree of the texts seen, so the time grows
// with the bytes of the texts, not with their count squared.
std::vector<bool> SupersededByLater(const std::vector<std::string>& texts);

}  // namespace convert
