// Reading the HTTP reply text that one exchange collected: the chunked
// transfer coding and the declared length of a plain body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The value of a chunk-size line: every hexadecimal digit counts, every other
// byte is skipped (also after the digits, so a chunk extension's digits count
// too). Saturates instead of overflowing.
uint64_t ParseHexSize(std::string_view line);

// When a header line reads exactly "Transfer-Encoding: chunked" the reply is
// replaced by the joined chunk data (headers gone), as far as it arrived. Any
// other reply stays as it is, headers included. Answers false for a chunked
// body that ended before its last chunk (size 0), true otherwise.
bool DecodeChunkedBody(std::string& reply);

// The Content-Length of the reply's header block (either line end), when one
// is given (a length past the largest number reads as the largest); nullopt
// without a header block or without the header.
std::optional<uint64_t> DeclaredContentLength(std::string_view reply);

// True when the reply declares a Content-Length that its body falls short of.
bool BodyShorterThanDeclared(std::string_view reply);

}  // namespace frame
