/*
 * Walks the GBK bytes once, gathering plain text until a complete tag ends it. The text goes to
 * the Reader before the tag does, because the Reader stamps each run with the bold and colour in
 * force at that moment.
 */
#include "platform/ui/wx/tip_markup.h"

#include <cstdlib>

#include "platform/text/gbk_chars.h"

namespace ui::wxb {

namespace {

// Base 16 accepts the "0x" prefix: "0x0000FF" gives 255, pure red in BGR order. A value with no
// hex digits gives 0, black.
Colour ParseColour(const std::string& value) {
  return static_cast<Colour>(std::strtoul(value.c_str(), nullptr, 16));
}

struct Reader {
  std::vector<TipLine> lines{TipLine{}};
  bool bold = false;
  // A stack, so that "</ct>" returns to the enclosing colour.
  std::vector<Colour> colours;
  // Set while the line Rule() opened is still untouched; Break() then uses that line up instead of
  // adding another. "a<hr=100%><br>b" gives three lines: a, the rule, b.
  bool afterRule = false;

  Colour colour() const { return colours.empty() ? kDefaultColour : colours.back(); }
  void Text(const std::string& text) {
    if (text.empty()) return;
    afterRule = false;
    std::vector<TipRun>& runs = lines.back().runs;
    if (!runs.empty() && runs.back().bold == bold && runs.back().colour == colour()) runs.back().text += text;
    else runs.push_back(TipRun{text, bold, colour()});
  }
  void Break() {
    bold = false;
    colours.clear();
    if (afterRule) {
      afterRule = false;
      return;
    }
    lines.push_back(TipLine{});
  }
  void Rule() {
    // An empty current line becomes the rule itself; one with text or a rule is left as it is.
    if (!lines.back().runs.empty() || lines.back().rule) lines.push_back(TipLine{});
    lines.back().rule = true;
    lines.back().ruleColour = colour();
    lines.push_back(TipLine{});
    afterRule = true;
  }
  void Tag(const std::string& tag) {
    std::string name = tag.substr(0, tag.find('='));
    std::string value = tag.find('=') == std::string::npos ? "" : tag.substr(tag.find('=') + 1);
    if (name == "b") bold = true;
    else if (name == "/b") bold = false;
    else if (name == "ct") colours.push_back(ParseColour(value));
    else if (name == "/ct" && !colours.empty()) colours.pop_back();
    else if (name == "br") Break();
    else if (name == "hr") Rule();
  }
};

}  // namespace

// Trailing empty lines are dropped, but one line is always kept, so empty input returns a single
// empty line.
std::vector<TipLine> ParseTipMarkup(const std::string& gbk) {
  Reader r;
  std::string text;
  for (size_t i = 0; i < gbk.size(); ++i) {
    if (text::CharLength(gbk, i) == 2) {   // a two-byte character: its trail byte is never '<'
      text += gbk.substr(i, 2);
      ++i;
      continue;
    }
    // A '<' with no '>' after it is kept as text.
    size_t close = gbk[i] == '<' ? gbk.find('>', i) : std::string::npos;
    if (close == std::string::npos) {
      text.push_back(gbk[i]);
      continue;
    }
    r.Text(text);
    text.clear();
    r.Tag(gbk.substr(i + 1, close - i - 1));
    i = close;
  }
  r.Text(text);
  while (r.lines.size() > 1 && r.lines.back().runs.empty() && !r.lines.back().rule) r.lines.pop_back();
  return r.lines;
}

}  // namespace ui::wxb
