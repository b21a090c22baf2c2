/*
 * Lets the user edit, insert, delete and move the fields of the shown records, with the editing
 * itself done by plugin dialogs. A double click goes straight to the editor that fits the list and
 * the tag; a right click on the bibliographic list keeps the row and opens a popup, whose commands
 * then work on that kept row. A kept row counts only while it still shows the tag and content it
 * was kept with, so a step that changes the record has to keep its row again. Editor answers are
 * checked before they reach the record.
 */
#include "workstation/workspace/field_editing.h"

#include "common/contracts/dialog_call.h"
#include "common/pieces.h"
#include "common/plugin_result.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/plugins/plugin_call.h"
#include "workstation/workspace/record_rows.h"

namespace workstation {

namespace {
// An editor left without a change answers with the done mark followed by this word, so it is
// looked for in the content and not among the failures.
constexpr const char* kCancelled = "放弃";
constexpr size_t kLabelBytes = 24;
constexpr size_t kCodedMinimum = 2;

// Indexed by Index(list), like kVariableEditor: the bibliographic entry comes first, the authority
// entry second. The two differ in their load and answer codes.
constexpr FieldEditor kLabelEditor[] = {
    {"TavrinTagHAD", EditorKind::Label, "MAIN-055", "MAIN-056", "编辑头标 - "},
    {"TavrinTagHAD", EditorKind::Label, "MAIN-067", "MAIN-068", "编辑头标 - "},
};
struct CodedEditor {
  const char* tag;
  FieldEditor bib;
  std::optional<FieldEditor> auth;   // the authority list has no editor for some
};
const CodedEditor kCodedEditors[] = {
    {"100", {"TavrinTag100", EditorKind::Coded, "MAIN-057", "MAIN-058", "编辑100字段 - "},
     FieldEditor{"TavrinTag100", EditorKind::Coded, "MAIN-069", "MAIN-070", "编辑100字段 - "}},
    {"105", {"TavrinTag105", EditorKind::Coded, "MAIN-059", "MAIN-060", "编辑105字段 - "}, std::nullopt},
    {"106", {"TavrinTag106", EditorKind::Coded, "MAIN-061", "MAIN-062", "编辑106字段 - "},
     FieldEditor{"TavrinTag106", EditorKind::Coded, "MAIN-071", "MAIN-072", "编辑106字段 - "}},
    {"110", {"TavrinTag110", EditorKind::Coded, "MAIN-063", "MAIN-064", "编辑110字段 - "}, std::nullopt},
};
constexpr FieldEditor kVariableEditor[] = {
    {"TavrinTagGBK", EditorKind::Variable, "MAIN-065", "MAIN-066", "编辑变长字段 - "},
    {"TavrinTagGBK", EditorKind::Variable, "MAIN-073", "MAIN-074", "编辑变长字段 - "},
};

int Index(RecordList list) { return list == RecordList::Bibliographic ? 0 : 1; }

bool OneOf(const std::string& tag, std::initializer_list<const char*> tags) {
  for (const char* t : tags)
    if (tag == t) return true;
  return false;
}

// The field whose field row is row, or -1.
int FieldAtFieldRow(const RecordDocument& record, int row) {
  // A row that belongs to a field without being its first row gives -1 too, so the commands built
  // on this act from a field's own row only.
  const int n = record.FieldOfRow(row);
  return n >= 0 && record.RowOfField(n) == row ? n : -1;
}

// The pointer leads into the record's rows: use it before the record changes, and copy what must
// last longer, as KeepCurrent does.
const catalog::RecordRow* RowAt(const RecordDocument& record, int row) {
  return row >= 0 && row < static_cast<int>(record.rows().size()) ? &record.rows()[row] : nullptr;
}

const std::string kNoSeparator = "字段中含有字符“◎”，不能送交编辑器！";
}  // namespace

// A coded tag without an authority editor falls through to the variable one: 105 opens
// TavrinTag105 in the bibliographic list but TavrinTagGBK in the authority list.
FieldEditor EditorFor(RecordList list, const std::string& tag) {
  const int i = Index(list);
  if (tag == kLabelTag) return kLabelEditor[i];
  for (const CodedEditor& coded : kCodedEditors) {
    if (tag != coded.tag) continue;
    if (list == RecordList::Bibliographic) return coded.bib;
    if (coded.auth) return *coded.auth;
  }
  return kVariableEditor[i];
}

// Asked on a double click only. The bibliographic tags are the same set that turns off modify in
// FieldMenuStatesAt; change both together, or the double click and the popup will disagree.
bool OpensNoEditor(RecordList list, const std::string& tag) {
  if (list == RecordList::Bibliographic) return OneOf(tag, {"001", "005", "035", "801", "690", "920"});
  return OneOf(tag, {"001", "035", "801"});
}

// An empty answer means the content is accepted; otherwise it is the message for the user. The
// cast to unsigned char matters: where char is signed, the bytes of Chinese text are negative and
// would pass for control characters.
std::string RefusedContent(EditorKind kind, const std::string& content) {
  for (char c : content)
    if (static_cast<unsigned char>(c) < 0x20) return "编辑结果含有控制字符，字段没有修改";
  switch (kind) {
    case EditorKind::Label:
      if (content.size() != kLabelBytes) return "编辑结果不是24个字节的头标，头标没有修改";
      break;
    case EditorKind::Coded:
      if (content.size() < kCodedMinimum) return "编辑结果不足2个字节，字段没有修改";
      break;
    case EditorKind::Variable:
      // The length is tested inside the loop, so short content is refused without reading past its
      // end: "20" fails at i = 2.
      for (size_t i = 0; i < 3; ++i)
        if (i >= content.size() || content[i] < '0' || content[i] > '9')
          return "编辑结果不是以3位数字的字段名开头，字段没有修改";
      break;
  }
  return {};
}

// Rows with an empty tag continue the field above them and are not counted, while the label row
// is. For the tags HAD, 001, 200, empty, 700 there are 4 fields; on 200 (row 2) atOrAbove is 3, so
// it can move both ways.
FieldMenuStates FieldMenuStatesAt(const std::vector<catalog::RecordRow>& rows, int current) {
  FieldMenuStates states;
  if (current < 0 || current >= static_cast<int>(rows.size()) || rows[current].tag.empty()) return states;
  int fields = 0, atOrAbove = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (rows[r].tag.empty()) continue;
    ++fields;
    if (r <= current) ++atOrAbove;
  }
  const std::string& tag = rows[current].tag;
  const bool labelRow = current == 0;
  states.remove = !labelRow && !OneOf(tag, {"HAD", "100", "105", "106", "110", "001", "005", "035", "801", "920"});
  states.modify = !OneOf(tag, {"001", "005", "035", "801", "920", "690"});
  // Nothing goes in front of the label row, and it never moves.
  states.insert = !labelRow;
  // The label row and the field itself already make 2, so the first field after the label has
  // nothing to pass: on row 1 atOrAbove is 2 and up stays off.
  states.up = !labelRow && atOrAbove > 2;
  // On the last field atOrAbove equals fields, even when empty-tag rows follow it.
  states.down = !labelRow && atOrAbove < fields;
  return states;
}

ui::MenuItem FieldPopupMenu(const FieldMenuStates& states) {
  ui::MenuItem popup{0, "编辑管理"};
  popup.children = {
      ui::MenuItem{ID_INSERT_FIELD, "插入", states.insert}, ui::MenuItem{ID_DELETE_FIELD, "删除", states.remove},
      ui::MenuItem{ID_MODIFY_FIELD, "修改", states.modify}, ui::MenuItem{0, ""},
      ui::MenuItem{ID_MOVE_FIELD_UP, "上移", states.up},   ui::MenuItem{ID_MOVE_FIELD_DOWN, "下移", states.down},
  };
  return popup;
}

int FieldRowCount(const RecordDocument& record, int row) { return record.RowCountOf(FieldAtFieldRow(record, row)); }

bool MoveFieldUp(RecordDocument& record, int row) { return record.MoveUp(FieldAtFieldRow(record, row)); }

bool MoveFieldDown(RecordDocument& record, int row) { return record.MoveDown(FieldAtFieldRow(record, row)); }

void DeleteField(RecordDocument& record, int row) { record.Remove(FieldAtFieldRow(record, row)); }

FieldEditing::FieldEditing(ui::Dialog& dialog, MainState& state, RecordDocuments& records)
    : dialog_(dialog), state_(state), records_(records) {
  dialog_.Bind(IDC_BIB_FIELDS, ui::Notify::DoubleClicked, [this](const ui::Event&) { OnEditBibField(); });
  dialog_.Bind(IDC_AUTH_FIELDS, ui::Notify::DoubleClicked, [this](const ui::Event&) { OnEditAuthField(); });
  dialog_.Bind(IDC_BIB_FIELDS, ui::Notify::RightClicked, [this](const ui::Event&) { OnBibFieldRightClick(); });
  const std::pair<int, void (FieldEditing::*)()> commands[] = {
      {ID_INSERT_FIELD, &FieldEditing::OnInsertField},   {ID_DELETE_FIELD, &FieldEditing::OnDeleteField},
      {ID_MODIFY_FIELD, &FieldEditing::OnModifyField},   {ID_MOVE_FIELD_UP, &FieldEditing::OnMoveFieldUp},
      {ID_MOVE_FIELD_DOWN, &FieldEditing::OnMoveFieldDown},
  };
  // The init capture is needed in C++17, where a lambda cannot capture a structured binding by its
  // name.
  for (auto [id, handler] : commands)
    dialog_.Bind(id, ui::Notify::Command, [this, handler = handler](const ui::Event&) { (this->*handler)(); });
}

// Tag and content are copied beside the row number so that KeptRow can tell later whether the row
// still shows the same thing. A row outside the list clears what was kept.
void FieldEditing::KeepCurrent(RecordList list, int row) {
  Current& c = current_[Index(list)];
  const catalog::RecordRow* shown = RowAt(RecordOf(list), row);
  c = shown ? Current{row, shown->tag, shown->content} : Current{};
}

// A selected row replaces the kept one. Without a selection the row kept earlier still counts,
// provided KeptRow finds it unchanged.
int FieldEditing::TakeCurrentRow(RecordList list) {
  int selected = RecordOf(list).list().FirstSelectedRow();
  if (selected >= 0) KeepCurrent(list, selected);
  return KeptRow(list);
}

int FieldEditing::KeptRow(RecordList list) {
  const Current& c = current_[Index(list)];
  const catalog::RecordRow* shown = RowAt(RecordOf(list), c.row);
  // Guards against a record that changed in between: if row 5 was kept as a 200 field and now
  // shows 210, the answer is -1 and the caller does nothing.
  if (!shown || shown->tag != c.tag || shown->content != c.content) return -1;
  return c.row;
}

int FieldEditing::BibCurrentRow() { return KeptRow(RecordList::Bibliographic); }

void FieldEditing::ForgetCurrentRows() {
  current_[0] = Current{};
  current_[1] = Current{};
}

void FieldEditing::OnEditBibField() { OnEditField(RecordList::Bibliographic); }
void FieldEditing::OnEditAuthField() { OnEditField(RecordList::Authority); }

void FieldEditing::OnEditField(RecordList list) {
  int row = TakeCurrentRow(list);
  if (row < 0) return;
  std::string tag = RecordOf(list).rows()[row].tag;
  if (tag.empty() || OpensNoEditor(list, tag)) return;
  EditField(list, row, tag);
}

// Gives the checked new content, or nullopt when there is nothing to write: separator in the
// value, no answer, a failure, a cancel or refused content. The record is not touched here, so
// callers can simply return on nullopt.
std::optional<std::string> FieldEditing::CallEditor(const FieldEditor& editor, RecordList list,
                                                    const std::string& value) {
  // Pieces are not escaped: the value would come back cut at the separator.
  if (common::FindAtBoundary(value, common::kPieceSep) != std::string::npos) {
    ui::MessageBox(&dialog_, kNoSeparator, "操作提示", ui::MB_ICONWARNING);
    return std::nullopt;
  }
  const contracts::DialogLook look{state_.settings.screenSize};
  // Only the variable field editor is told which list the field comes from; the label and the
  // coded editors get the folder, the value and the look.
  std::string argument =
      editor.kind == EditorKind::Variable
          ? contracts::ToArgument(contracts::VariableFieldCall{
                state_.folder.path(), value,
                std::string(list == RecordList::Bibliographic ? contracts::kBooksList : contracts::kAuthorList), look})
          : contracts::ToArgument(contracts::CodedFieldCall{state_.folder.path(), value, look});
  auto answer = CallPluginAt(dialog_, state_.folder.path(), PluginCallSite{editor.plugin, editor.loadCode}, argument);
  if (!answer) return std::nullopt;
  // The content is read raw: trimming would cut a label's closing blanks.
  if (answer->compare(0, common::kDoneMark.size(), common::kDoneMark) != 0) {
    ShowFailure(dialog_, editor.operation + common::ParsePluginResult(*answer).text, editor.answerCode);
    return std::nullopt;
  }
  std::string content = answer->substr(common::kDoneMark.size());
  // Must come before RefusedContent: the word is longer than 2 bytes and holds no control
  // characters, so for a coded field it would pass the check and be written into the record.
  if (content == kCancelled) return std::nullopt;
  std::string refused = RefusedContent(editor.kind, content);
  if (!refused.empty()) {
    ShowFailure(dialog_, editor.operation + refused, editor.answerCode);
    return std::nullopt;
  }
  return content;
}

void FieldEditing::EditField(RecordList list, int row, const std::string& tag) {
  RecordDocument& record = RecordOf(list);
  if (!RowAt(record, row)) return;
  const FieldEditor editor = EditorFor(list, tag);
  const int n = record.FieldOfRow(row);
  std::string value;
  if (editor.kind == EditorKind::Label) {
    value = record.record().label;
  } else {
    if (n < 0) return;
    // A coded editor gets the field without its tag, and the tag is put back in front of its
    // answer below. The variable editor gets and returns the tag as well, so its answer can change
    // the tag.
    value = editor.kind == EditorKind::Coded ? record.field(n).Body() : record.field(n).TaggedText();
  }
  auto content = CallEditor(editor, list, value);
  if (!content) return;
  switch (editor.kind) {
    case EditorKind::Label:
      record.SetLabel(*content);
      break;
    case EditorKind::Coded:
      record.Replace(n, catalog::Field::FromTaggedText(tag + *content));
      break;
    case EditorKind::Variable:
      record.Replace(n, catalog::Field::FromTaggedText(*content));
      break;
  }
  // The row now shows new content; without keeping it again KeptRow would answer -1 and the next
  // popup command would do nothing.
  KeepCurrent(list, row);
}

void FieldEditing::OnBibFieldRightClick() {
  // Keeps the row for the popup's commands: they read it through BibCurrentRow and do not look at
  // the selection again.
  int row = TakeCurrentRow(RecordList::Bibliographic);
  if (row < 0) return;
  const RecordDocument& record = RecordOf(RecordList::Bibliographic);
  if (record.rows()[row].tag.empty()) return;
  dialog_.TrackPopupMenu(FieldPopupMenu(FieldMenuStatesAt(record.rows(), row)));
}

void FieldEditing::OnInsertField() {
  int row = BibCurrentRow();
  if (row <= 0) return;   // never in front of the label row
  RecordDocument& record = RecordOf(RecordList::Bibliographic);
  const int n = FieldAtFieldRow(record, row);
  if (n < 0) return;
  // The placeholder goes in before the editor opens and takes the place of field n, which moves
  // down. The later Replace relies on the new field having index n.
  record.Insert(n, catalog::Field::WithIndicators("000", "  "));
  // Kept before the editor runs, so that after a cancel the new "000" row is the current one and
  // can be deleted or modified at once.
  KeepCurrent(RecordList::Bibliographic, row);
  const FieldEditor editor = EditorFor(RecordList::Bibliographic, "000");
  auto content = CallEditor(editor, RecordList::Bibliographic, "000  ");
  if (!content) return;   // the new "000" field stays, "删除" takes it away
  record.Replace(n, catalog::Field::FromTaggedText(*content));
  KeepCurrent(RecordList::Bibliographic, row);
}

void FieldEditing::OnDeleteField() {
  int row = BibCurrentRow();
  RecordDocument& record = RecordOf(RecordList::Bibliographic);
  // With no current row the index is -1, which FieldMenuStatesAt handles itself. The test is
  // repeated here because the command can arrive without the popup having been built for this row.
  if (!FieldMenuStatesAt(record.rows(), row).remove) return;
  DeleteField(record, row);
  // The row number now shows the field that followed, so deleting again goes on down the list.
  // After the last field there is no such row and the current one is cleared.
  KeepCurrent(RecordList::Bibliographic, row);
}

void FieldEditing::OnModifyField() {
  int row = BibCurrentRow();
  const RecordDocument& record = RecordOf(RecordList::Bibliographic);
  if (!FieldMenuStatesAt(record.rows(), row).modify) return;
  EditField(RecordList::Bibliographic, row, record.rows()[row].tag);
}

void FieldEditing::OnMoveFieldUp() {
  int row = BibCurrentRow();
  // Covers both -1, no current row, and 0, the label row, which never moves.
  if (row <= 0) return;
  // The row number is kept, not the moved field: the current row stays where it is and takes on
  // what it shows after the move. OnMoveFieldDown does the same.
  if (MoveFieldUp(RecordOf(RecordList::Bibliographic), row)) KeepCurrent(RecordList::Bibliographic, row);
}

void FieldEditing::OnMoveFieldDown() {
  int row = BibCurrentRow();
  if (row <= 0) return;
  if (MoveFieldDown(RecordOf(RecordList::Bibliographic), row)) KeepCurrent(RecordList::Bibliographic, row);
}

}  // namespace workstation
