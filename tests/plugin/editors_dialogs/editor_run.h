// Runs one editor plug-in of the built application folder under a headless
// script, as the main program calls it, and keeps what the tests look at:
// the answer and the selection of the focused edit after each pick.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/headless/script.h"
#include "tests/support/temp_app_dir.h"

namespace editor_test {

struct Selection {
  int edit = 0;
  int start = 0;
  int end = 0;
  bool operator==(const Selection&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Selection& s);

// Steps of a user at a coded-field editor. Every step lets the focus timer
// run out, as a user's next click comes later than 100 ms.
class Steps {
 public:
  Steps& Focus(int id);
  // A click on the list line with this text; the selection shown afterwards
  // is recorded.
  Steps& Pick(int list, const std::string& line);
  Steps& Type(int id, const std::string& text);
  Steps& Do(std::function<void(ui::Dialog&)> fn);
  Steps& Raw(const ui::headless::Script& more);   // steps as they are
  // How the dialog is closed.
  Steps& Ok();
  Steps& Enter();
  Steps& Cancel();
  Steps& Esc();
  Steps& CloseBox();

  ui::headless::Script script;
  std::shared_ptr<std::vector<Selection>> record = std::make_shared<std::vector<Selection>>();
};

struct Run {
  std::string answer;
  std::vector<Selection> selections;
  std::vector<std::string> failures;
  std::vector<ui::headless::ShownBox> boxes;
};

// Calls the plug-in with the pieces (the application folder first) and the
// steps. The folder holds the delivered files unless told otherwise.
Run RunEditor(const testing_support::TempAppDir& app, const std::string& name,
              const std::vector<std::string>& piecesAfterFolder, Steps steps);
// The whole argument given as it is (for missing pieces).
Run RunEditorArgument(const testing_support::TempAppDir& app, const std::string& name, const std::string& argument,
                      Steps steps);

// One table row of a coded-field editor: the user's steps on a field text,
// the field text OK answers and the selection after each pick.
struct PickCase {
  const char* name;
  std::string field;
  std::function<void(Steps&)> user;
  std::string answerField;
  std::vector<Selection> selections;
};
// Runs every case with OK at the end and checks answer and selections.
void CheckPickCases(const std::string& plugin, const std::vector<PickCase>& cases);

// A field text as test output shows it: GBK bytes as UTF-8, blanks as '.'.
std::string Shown(const std::string& gbk);

}  // namespace editor_test
