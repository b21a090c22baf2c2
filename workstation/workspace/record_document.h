// The record a record list shows (list 1008 the bibliographic record, 1009
// the authority record) as the workspace edits it: the label and the fields.
// Every change goes through the document, which draws the rows it changes
// into its list; the list is never written to from anywhere else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/record_rows.h"
#include "platform/ui/ui.h"

namespace workstation {

enum class RecordList { Bibliographic, Authority };

class RecordDocument {
 public:
  // bytesPerRow is read at every drawing: the settings set it on entry.
  RecordDocument(ui::Control& list, const int& bytesPerRow);

  const catalog::Record& record() const { return record_; }
  // The rows as the list shows them: none before a record is loaded.
  const std::vector<catalog::RecordRow>& rows() const { return rows_; }
  ui::Control& list() { return list_; }
  const ui::Control& list() const { return list_; }

  // No record, no rows.
  void Clear();
  // The record of a record text in place of the one shown.
  void Load(std::string_view recordText);
  void SetLabel(std::string label);

  int FieldCount() const { return static_cast<int>(record_.fields.size()); }
  const catalog::Field& field(int n) const { return record_.fields[n]; }
  // The field whose rows hold row; -1 for the label row and past the rows.
  int FieldOfRow(int row) const;
  // The field row of field n, or -1.
  int RowOfField(int n) const;
  // The rows field n takes: its field row and its continuation rows.
  int RowCountOf(int n) const;
  // The first field of tag, or -1.
  int FirstFieldOfTag(const std::string& tag) const;
  // A field's content: what follows its indicators.
  std::string ContentOf(int n) const;

  // The changes do nothing before a record is loaded. Insert puts the field
  // in front of field n; n == FieldCount() appends.
  void Insert(int n, catalog::Field field);
  void Append(catalog::Field field) { Insert(FieldCount(), std::move(field)); }
  void Replace(int n, catalog::Field field);
  // The content after the field's indicators, read as the rows read it.
  void SetContent(int n, const std::string& content);
  void Remove(int n);
  // Field n changes places with the field above or below it; false for the
  // first or the last field.
  bool MoveUp(int n);
  bool MoveDown(int n);

 private:
  bool Valid(int n) const { return n >= 0 && n < FieldCount(); }
  // The rows of field n drawn from the record.
  std::vector<catalog::RecordRow> DrawField(int n) const;
  // Shows rows in place of the count rows from row first, in the list and
  // in rows_.
  void Show(int first, int count, const std::vector<catalog::RecordRow>& rows);

  ui::Control& list_;
  const int& bytesPerRow_;
  catalog::Record record_;
  std::vector<int> rowCounts_;   // the rows each field takes, as drawn
  std::vector<catalog::RecordRow> rows_;
};

// The two record lists' documents.
struct RecordDocuments {
  RecordDocuments(ui::Dialog& dialog, const int& bytesPerRow);
  RecordDocument& Of(RecordList list) { return list == RecordList::Bibliographic ? bib : auth; }
  RecordDocument bib;
  RecordDocument auth;
};

}  // namespace workstation
