#include "remote/frame/chunked.h"

#include "common/pieces.h"

#include <cctype>
#include <limits>

namespace frame {

// "1A" gives 26, and a line without hex digits gives 0, which the decoder takes as the last chunk.
// A size too big for 64 bits gives the largest value, so it can only end as data cut short.
uint64_t ParseHexSize(std::string_view line) {
  constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
  uint64_t value = 0;
  for (unsigned char c : line) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else continue;
    if (value > (kMost - static_cast<uint64_t>(digit)) / 16) return kMost;
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return value;
}

bool DecodeChunkedBody(std::string& reply) {
  // Header lines end at CR; the position then moves over CR LF.
  size_t position = 0;
  bool chunked = false;
  bool headerEnded = false;
  while (position <= reply.size()) {
    size_t cr = reply.find('\r', position);
    if (cr == std::string::npos) break;
    std::string_view line(reply.data() + position, cr - position);
    position = cr + 2;
    if (line.empty()) {
      headerEnded = true;
      break;
    }
    if (line == "Transfer-Encoding: chunked") chunked = true;
  }
  // A reply that is not chunked stays as it is, header included, and counts as complete.
  if (!chunked) return true;

  std::string body;
  bool lastChunkSeen = false;
  if (headerEnded) {
    while (position < reply.size()) {
      size_t cr = reply.find('\r', position);
      if (cr == std::string::npos) break;   // size line without its CR
      std::string_view sizeLine(reply.data() + position, cr - position);
      if (sizeLine.empty()) break;
      uint64_t size = ParseHexSize(sizeLine);
      if (size == 0) {
        lastChunkSeen = true;
        break;
      }
      size_t dataStart = cr + 2;
      if (dataStart >= reply.size()) break;
      uint64_t available = reply.size() - dataStart;
      // Limited to what has arrived, so a huge size can neither read past the end nor be truncated
      // by the cast.
      size_t take = static_cast<size_t>(size < available ? size : available);
      body.append(reply, dataStart, take);
      if (take < size) break;   // the data was cut short
      // Steps over the CR LF after the data. With "5", CR LF, "Hello", CR LF, the next size line
      // starts 10 bytes after this one.
      position = dataStart + take + 2;
    }
  }
  // Data gathered before a break is kept even when the result is false, so the caller still gets
  // the partial body.
  reply = std::move(body);
  return lastChunkSeen;
}

namespace {

// Where the body begins (after the first empty line), npos without one.
size_t BodyStart(std::string_view reply) {
  // Lines end at LF with or without a CR before it, unlike in the chunk decoder, which looks for
  // CR.
  size_t position = 0;
  while (position < reply.size()) {
    size_t lf = reply.find('\n', position);
    if (lf == std::string_view::npos) return std::string_view::npos;
    std::string_view line = reply.substr(position, lf - position);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position = lf + 1;
    if (line.empty()) return position;
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<uint64_t> DeclaredContentLength(std::string_view reply) {
  size_t bodyStart = BodyStart(reply);
  if (bodyStart == std::string_view::npos) return std::nullopt;
  std::string_view header = reply.substr(0, bodyStart);
  size_t position = 0;
  while (position < header.size()) {
    size_t lf = header.find('\n', position);
    if (lf == std::string_view::npos) lf = header.size();
    std::string_view line = header.substr(position, lf - position);
    position = lf + 1;
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || !common::EqualsIgnoringCase(line.substr(0, colon), "Content-Length"))
      continue;
    std::string_view value = line.substr(colon + 1);
    uint64_t length = 0;
    bool digits = false;
    for (unsigned char c : value) {
      if (c >= '0' && c <= '9') {
        // Past the largest number: no body can reach it, so it stays the largest.
        if (length > (std::numeric_limits<uint64_t>::max() - 9) / 10) return std::numeric_limits<uint64_t>::max();
        length = length * 10 + (c - '0');
        digits = true;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return std::nullopt;
      }
    }
    if (digits) return length;
    return std::nullopt;
  }
  return std::nullopt;
}

bool BodyShorterThanDeclared(std::string_view reply) {
  std::optional<uint64_t> declared = DeclaredContentLength(reply);
  if (!declared) return false;
  // A declared length exists only when the header's end was found, so BodyStart is not npos here.
  // With 10 declared and 7 received this is true; surplus bytes give false.
  return reply.size() - BodyStart(reply) < *declared;
}

}  // namespace frame
