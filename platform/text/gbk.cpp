/*
 * Converts between GBK and UTF-8 through iconv and spells out control bytes for readers. The three
 * conversion functions differ only in what they hand to Convert: the direction, and either a
 * substitute for bad characters or none, which makes the first bad character fail the whole text.
 * NameControlBytes works on its own and does not use iconv.
 */
#include "platform/text/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

#include "platform/text/gbk_chars.h"

namespace text {

namespace {

// One conversion with iconv. On an unconvertible sequence: substitute when
// substitute is given (skipping skip bytes of input), else fail.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in,
                                   const char* substitute, bool utf8Input) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  // A first guess, 56 bytes for 10 of input; the loop doubles it when it proves too small.
  out.resize(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  std::optional<std::string> result;
  for (;;) {
    // iconv moves src and dst and lowers both counts as it goes, so after a stop the next call
    // continues where this one ended.
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      size_t used = out.size() - dstLeft;
      out.resize(out.size() * 2);
      // resize may move the buffer, so dst is rebuilt from the count of bytes already written.
      dst = out.data() + used;
      dstLeft = out.size() - used;
      continue;
    }
    if (substitute == nullptr) {
      iconv_close(cd);
      return std::nullopt;
    }
    // EILSEQ or EINVAL: one bad character; skip it and put the substitute.
    size_t skip = 1;
    if (utf8Input) {
      unsigned char c = static_cast<unsigned char>(*src);
      // The lead byte tells the length: 0xE2 skips 3 bytes for one substitute, a stray 0x80 skips
      // 1. The next line keeps a character cut off at the end from running past the input.
      skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      if (skip > srcLeft) skip = srcLeft;
    } else {
      // A bad pair goes as one character, but a lone lead byte goes alone: in 0x81 0x0A only 0x81
      // is replaced and the line feed is kept.
      skip = CharLength(std::string_view(src, srcLeft), 0);
    }
    src += skip;
    srcLeft -= skip;
    std::string_view sub(substitute);
    while (dstLeft < sub.size()) {
      size_t used = out.size() - dstLeft;
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dstLeft = out.size() - used;
    }
    for (char c : sub) *dst++ = c;
    dstLeft -= sub.size();
  }
  out.resize(out.size() - dstLeft);
  iconv_close(cd);
  result = std::move(out);
  return result;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  auto r = Convert("UTF-8", "GBK", gbk, "\xEF\xBF\xBD", false);
  // With a substitute given, Convert fails only when iconv_open does; the answer is then empty.
  // The same holds for Utf8ToGbkLossy.
  return r ? *r : std::string();
}

// Malformed UTF-8 gives nullopt as well, since no substitute is passed.
std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  return Convert("GBK", "UTF-8", utf8, nullptr, true);
}

std::string Utf8ToGbkLossy(std::string_view utf8) {
  auto r = Convert("GBK", "UTF-8", utf8, "?", true);
  return r ? *r : std::string();
}

std::string NameControlBytes(std::string_view text, bool keepLineEnds) {
  std::string out;
  // Going byte by byte is enough for GBK: the bytes named here are all below 0x20, and a trail
  // byte is at least 0x40, so no two-byte character is split.
  for (unsigned char c : text) {
    const bool lineEnd = c == '\n' || c == '\r' || c == '\t';
    switch (c) {
      case kRS: out += "<RS>"; break;
      case kFS: out += "<FS>"; break;
      case kUS: out += "<US>"; break;
      case kESC: out += "<ESC>"; break;
      case kGS: out += "<GS>"; break;
      case '\n': out += keepLineEnds ? "\n" : "<LF>"; break;
      case '\r': out += keepLineEnds ? "\r" : "<CR>"; break;
      case '\t': out += keepLineEnds ? "\t" : "<TAB>"; break;
      default:
        if (c < 0x20 && !lineEnd) {
          char code[8];
          // Two upper-case hex digits: byte 0x07 becomes <07>. 0x7F is not below 0x20 and passes
          // unchanged.
          std::snprintf(code, sizeof code, "<%02X>", c);
          out += code;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out;
}

}  // namespace text
