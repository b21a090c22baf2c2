// The tooltip kit's mark-up, as the program's tips carry it: "<b>" "</b>"
// bold, "<ct=0xBBGGRR>" "</ct>" text colour, "<hr=100%>" a rule, "<br>" a
// line break, which also ends the bold and the colours of its line (the
// program's tips never close the title's colour); other tags are dropped.
// Read into lines of runs for drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace ui::wxb {

struct TipRun {
  std::string text;                // GBK
  bool bold = false;
  Colour colour = kDefaultColour;
  bool operator==(const TipRun&) const = default;
};

struct TipLine {
  bool rule = false;               // a line that is a rule (its colour in ruleColour)
  Colour ruleColour = kDefaultColour;
  std::vector<TipRun> runs;
  bool operator==(const TipLine&) const = default;
};

// The lines of a marked-up tip; a rule makes a line of its own, and a
// line break right after a rule starts no empty line.
std::vector<TipLine> ParseTipMarkup(const std::string& gbk);

}  // namespace ui::wxb
