/*
 * Queues a user's actions as a headless UI script, runs one plug-in call against it and gathers
 * what the call left behind. The Steps methods append to a single script and return the same
 * object, so they chain; a pick also records the selection of the focused edit. The script must be
 * started before the plug-in is called, and the failures and message boxes are read once the call
 * has returned.
 */
#include "tests/plugin/editors_dialogs/editor_run.h"

#include <gtest/gtest.h>

#include "common/pieces.h"
#include "platform/plugin/plugin.h"
#include "platform/text/gbk.h"
#include "platform/ui/ui.h"

namespace editor_test {

namespace hl = ui::headless;

namespace {
// Longer than the longest focus delay and its second arming.
constexpr int kSettle = 250;
}  // namespace

std::ostream& operator<<(std::ostream& os, const Selection& s) {
  return os << "{" << s.edit << ": " << s.start << "-" << s.end << "}";
}

Steps& Steps::Focus(int id) {
  script.Focus(id).Wait(kSettle);
  return *this;
}

Steps& Steps::Pick(int list, const std::string& line) {
  // The lambda holds its own reference to the shared vector, so it still writes to the right place
  // after the Steps object has been copied or moved into RunEditor.
  auto into = record;
  script.PickText(list, line).Wait(kSettle).Do([into](ui::Dialog& d) {
    // A focused id without a control is recorded as -1 to -1, which no real selection can match.
    ui::Control* c = d.Find(d.focus());
    into->push_back(Selection{d.focus(), c ? c->selStart() : -1, c ? c->selEnd() : -1});
  });
  return *this;
}

Steps& Steps::Type(int id, const std::string& text) {
  script.Type(id, text);
  return *this;
}

Steps& Steps::Do(std::function<void(ui::Dialog&)> fn) {
  script.Do(std::move(fn));
  return *this;
}

Steps& Steps::Raw(const hl::Script& more) {
  for (const auto& s : more.steps) script.steps.push_back(s);
  return *this;
}

Steps& Steps::Ok() {
  script.Click(ui::IDOK);
  return *this;
}
Steps& Steps::Enter() {
  script.Enter();
  return *this;
}
Steps& Steps::Cancel() {
  script.Click(ui::IDCANCEL);
  return *this;
}
Steps& Steps::Esc() {
  script.Esc();
  return *this;
}
Steps& Steps::CloseBox() {
  script.Close();
  return *this;
}

Run RunEditorArgument(const testing_support::TempAppDir& app, const std::string& name, const std::string& argument,
                      Steps steps) {
  Run run;
  hl::Start(steps.script);
  plugin::CallResult r = plugin::CallPlugin(app.path(), name, argument);
  // Not fatal, so the failures and boxes of a call that went wrong still reach the caller.
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  run.answer = r.answer;
  run.failures = hl::Failures();
  run.boxes = hl::MessageBoxes();
  run.selections = *steps.record;
  return run;
}

Run RunEditor(const testing_support::TempAppDir& app, const std::string& name,
              const std::vector<std::string>& piecesAfterFolder, Steps steps) {
  std::vector<std::string> pieces = {app.path()};
  pieces.insert(pieces.end(), piecesAfterFolder.begin(), piecesAfterFolder.end());
  return RunEditorArgument(app, name, common::JoinPieces(pieces), std::move(steps));
}

void CheckPickCases(const std::string& plugin, const std::vector<PickCase>& cases) {
  testing_support::TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Steps steps;
    c.user(steps);
    Run run = RunEditor(app, plugin, {c.field, "0", "0"}, steps.Ok());
    EXPECT_EQ("$QRN$C=" + c.answerField, run.answer) << Shown(run.answer);
    EXPECT_EQ(c.selections, run.selections);
    EXPECT_TRUE(run.failures.empty());
  }
}

std::string Shown(const std::string& gbk) {
  // Blanks are replaced after the conversion: in UTF-8 the byte 0x20 is never part of a longer
  // character, so only real blanks become dots.
  std::string out = text::GbkToUtf8(gbk);
  for (char& ch : out)
    if (ch == ' ') ch = '.';
  return out;
}

}  // namespace editor_test
