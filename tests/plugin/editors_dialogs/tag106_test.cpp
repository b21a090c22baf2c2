// TavrinTag106: one coded character, written in place or appended to a text
// that ends before it.
#include <gtest/gtest.h>

#include "tests/plugin/editors_dialogs/editor_run.h"

namespace {

using editor_test::RunEditor;
using editor_test::Selection;
using editor_test::Steps;
using testing_support::TempAppDir;

TEST(Tag106, EveryClickReplacesTheOneCharacter) {
  struct Case {
    std::string field;
    std::vector<std::string> lines;
    std::string answerField;
  };
  const std::vector<Case> cases = {
      {"  @a ", {"r=普通印刷品"}, "  @ar"},
      {"  @a", {"r=普通印刷品"}, "  @ar"},   // the code is appended
      {"  @ad", {"h=手写稿", "z=其它形式的文字资料"}, "  @az"},
      {"  @", {"e=报纸"}, "  @ e"},         // padded up to the element
      {"", {"e=报纸"}, "    e"},
  };
  TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Steps steps;
    for (const auto& line : c.lines) steps.Pick(1006, line);
    auto run = RunEditor(app, "TavrinTag106", {c.field, "0", "0"}, steps.Ok());
    EXPECT_EQ("$QRN$C=" + c.answerField, run.answer);
    EXPECT_EQ(std::vector<Selection>(c.lines.size(), Selection{1005, 0, 1}), run.selections);
    EXPECT_TRUE(run.failures.empty());
  }
}

}  // namespace
