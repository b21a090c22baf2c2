// CCodedFieldDialog: the dialog the coded-field editors share. Each element
// of the field text shows in a read-only edit beside its label; when an
// element's edit gets the focus its codes are listed, and a click on a line
// writes that code where the last one ended. OK answers the whole text.
#pragma once

#include <string>
#include <vector>

#include "common/frames/plugin_dialog.h"
#include "editors/coded_field/coded_field.h"

namespace editors {

// Rectangles in dialog units.
struct ElementDef {
  const char* label;
  ui::Rect labelAt;
  ui::Rect editAt;
  int start;
  int length;
  int delay;   // ms of IDT_FOCUS_ELEMENT once the edit has the focus; 0: a typed date
};

struct CodeRow {
  int element;
  const char* text;
};

// One editor's dialog template and tables.
struct CodedFieldTemplate {
  const char* className;
  const char* caption;
  const char* section;        // "--TavrinTag105"
  const char* tag;            // shown in 1002
  int width, height;          // the dialog, in dialog units
  ui::Rect ok, cancel;        // the two buttons
  ui::Rect group;             // the box around the elements
  ui::Rect list;              // the code list (or a calendar in its place)
  ui::Rect tagLabel;          // the tag, kTagLabel
  ui::Rect fieldLabel;        // the whole field text, kFieldLabel
  int listId;                 // the code list's id, the highest of the template's controls
  std::vector<ElementDef> elements;
  std::vector<CodeRow> codes;
};

class CCodedFieldDialog : public common::CPluginDialogOf<contracts::CodedFieldCall> {
 public:
  static constexpr int IDT_FOCUS_ELEMENT = 6000;
  static constexpr int kGroupBox = 1001;
  static constexpr int kTagLabel = 1002;
  static constexpr int kFieldLabel = 1003;
  static constexpr ui::Colour kCodeColour = ui::Rgb(255, 127, 39);
  static constexpr int LabelId(int k) { return 1004 + 2 * k; }
  static constexpr int EditId(int k) { return 1005 + 2 * k; }

  explicit CCodedFieldDialog(const CodedFieldTemplate& t);

  std::string tagText;
  CodedField field;                 // field text, tables, cursor
  std::vector<std::string> values;  // one per element, as its edit shows it

  int listId() const { return template_.listId; }

 protected:
  void OnSetUp() override;
  void OnOK() override;
  void OnTimer(int id) override;

  void InitFieldTables();
  // Data exchange: the element edits into the values (save) or back.
  void UpdateData(bool save);
  void ShowElement(int k);
  void ShowFieldText();
  void FillCodeList();
  // Set-up steps 4 and 5: nothing listed before, element 0 current, the
  // first tick armed.
  void StartListing();
  void SetColours();
  std::string ApplyCodeAtCursor(const std::string& line, const std::string& value, int k);
  // The element whose edit has this id, -1 for any other control.
  int ElementOfEdit(int id) const;

  virtual void OnElementSetFocus(int k);
  virtual void OnCodeListSelChange();

  const CodedFieldTemplate& template_;
};

}  // namespace editors
