#include "convert/engine/subjects/width_folding.h"

namespace convert {

const std::map<uint16_t, char>& HalfWidthTable() {
  static const std::map<uint16_t, char> table = [] {
    std::map<uint16_t, char> t = {
        {0xA95C, '-'},   // ‐ hyphen
        {0xA1AA, '-'},   // — dash
        {0xA1AB, '-'},   // ～ wave dash
        {0xA3AC, ','},   // ，
        {0xA3AE, '.'},   // ．
        {0xA3AF, '/'},   // ／
        {0xA3DB, '['},   // ［
        {0xA3DC, '\\'},  // ＼
        {0xA3DD, ']'},   // ］
        {0xA3FB, '{'},   // ｛
        {0xA3FD, '}'},   // ｝
        {0xA3BA, ':'},   // ：
        {0xA3BB, ';'},   // ；
        {0xA3BF, '?'},   // ？
        {0xA1E4, '\''},  // ′ prime
    };
    for (int i = 0; i < 10; ++i) t[static_cast<uint16_t>(0xA3B0 + i)] = static_cast<char>('0' + i);
    for (int i = 0; i < 26; ++i) {
      t[static_cast<uint16_t>(0xA3C1 + i)] = static_cast<char>('A' + i);
      t[static_cast<uint16_t>(0xA3E1 + i)] = static_cast<char>('a' + i);
    }
    return t;
  }();
  return table;
}

}  // namespace convert
