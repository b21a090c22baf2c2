// Radio groups as both backends take them from the dialog's creation order.
#include <gtest/gtest.h>

#include "platform/ui/radio_group.h"

namespace {

using ui::Kind;

// 1-3 a group marked at its first radio; 4 a check box; 5-6 a group begun by
// following the check box; 7-8 a group marked while 6 is a radio before it.
class Radios : public ui::Dialog {
 public:
  Radios() : ui::Dialog("CRadios", "", ui::Rect{0, 0, 200, 200}) {
    Add(Kind::Radio, 1, ui::Rect{}, "", ui::kGroup);
    Add(Kind::Radio, 2, ui::Rect{});
    Add(Kind::Radio, 3, ui::Rect{});
    Add(Kind::CheckBox, 4, ui::Rect{});
    Add(Kind::Radio, 5, ui::Rect{});
    Add(Kind::Radio, 6, ui::Rect{});
    Add(Kind::Radio, 7, ui::Rect{}, "", ui::kGroup);
    Add(Kind::Radio, 8, ui::Rect{});
  }
};

TEST(RadioGroup, AGroupRunsFromItsMarkOrAnotherKindToTheNext) {
  Radios d;
  struct Case {
    int radio;
    std::vector<int> group;
    bool starts;
  } cases[] = {
      {1, {1, 2, 3}, true}, {2, {1, 2, 3}, false}, {3, {1, 2, 3}, false}, {5, {5, 6}, true},
      {6, {5, 6}, false},   {7, {7, 8}, true},     {8, {7, 8}, false},    {99, {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.group, ui::RadioGroup(d, c.radio)) << c.radio;
    EXPECT_EQ(c.starts, ui::StartsRadioGroup(d, c.radio)) << c.radio;
  }
}

}  // namespace
