/*
 * Fills a table once, at set-up, from the user files under the application folder, and copies the
 * clicked row into five read-only fields below it. Each table row carries all six values, the ones
 * not meant for the eye in zero-width columns, so a click needs no second read of the files. The
 * fields are filled by position, which ties the order of kDetails to the order of the columns.
 */
#include "address_book_dialog.h"

#include "admin/news_list/user_entries.h"
#include "common/plugin_result.h"
#include "common/user_rows.h"
#include "platform/plugin/export.h"

namespace {

struct Detail {
  int label, edit, limit;
  const char* caption;
};
// Entry k shows table column k + 1, as column 0 holds the vekid: entry 2, the address, takes
// column 3. Reorder this table and the column string together.
constexpr Detail kDetails[] = {
    {1004, IDC_DETAIL_NAME, 20, "姓  名："},        {1006, IDC_DETAIL_UNIT, 100, "单  位："},
    {1008, IDC_DETAIL_ADDRESS, 100, "地  址："},    {1010, IDC_DETAIL_TELEPHONE, 50, "电  话："},
    {1012, IDC_DETAIL_EMAIL, 100, "E-Mail："},
};

common::FrameOptions AddressOptions() {
  common::FrameOptions options;
  options.section = "--TavrinAddress";
  options.relayWhen = "Y";
  options.listId = IDC_ADDRESS_LIST;
  options.fontControls = {IDC_ADDRESS_LIST, IDC_ADDRESS_COUNT, IDC_DETAIL_GROUP};
  for (const Detail& d : kDetails) {
    options.fontControls.push_back(d.label);
    options.fontControls.push_back(d.edit);
  }
  options.cancelAnswer = common::DoneAnswer("正常退出");
  return options;
}

}  // namespace

CAddressBookDialog::CAddressBookDialog()
    : CPluginDialogOf("CAddressBookDialog", "通讯录", ui::FromDialogUnits(0, 0, 460, 300), AddressOptions()) {
  SetIcon("Control/Tavrin.png");
  Add(ui::Kind::ListView, IDC_ADDRESS_LIST, ui::FromDialogUnits(7, 7, 446, 180), "",
      ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect);
  Add(ui::Kind::Static, IDC_ADDRESS_COUNT, ui::FromDialogUnits(380, 190, 73, 10), "0", ui::kAlignRight);
  Add(ui::Kind::GroupBox, IDC_DETAIL_GROUP, ui::FromDialogUnits(7, 200, 446, 76), "基本信息");
  int top = 212;
  for (const Detail& d : kDetails) {
    Add(ui::Kind::Static, d.label, ui::FromDialogUnits(14, top + 2, 40, 10), d.caption);
    Add(ui::Kind::Edit, d.edit, ui::FromDialogUnits(56, top, 390, 11), "", ui::kReadOnly).SetLimit(d.limit);
    // With a step of 12 the five fields start at 212, 224, 236, 248 and 260; the last one ends at
    // 271, inside the group box that ends at 276. A sixth would not fit.
    top += 12;
  }
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(400, 280, 53, 15), "退出");
  list_.Attach(*this, IDC_ADDRESS_LIST);
  list_.AddColumns("VekID,0;姓名,70;单位,286;地址,300;电话,0;邮箱,0");
  for (const Detail& d : kDetails) EnableItem(d.edit, false);
  On(IDC_ADDRESS_LIST, ui::Notify::Clicked, &CAddressBookDialog::OnListClick);
}

void CAddressBookDialog::OnSetUp() { LoadAddressBook(); }

void CAddressBookDialog::LoadAddressBook() {
  const std::string& own = call().vekid;
  char ownType = common::FlagAt(call().userFlags, common::kFlagUserType);
  for (const news::UserEntry& e : news::ReadUserEntries(AppDir(), news::RowLine::LastNonEmpty)) {
    // The user's own entry is left out, and so is one that VisibleTo refuses for the user's type;
    // the count shown counts only the rows kept.
    if (e.vekid == own || !news::VisibleTo(ownType, e.type)) continue;
    list_.AddRow({e.vekid, e.name, e.unit, e.address, e.telephone, e.email});
  }
  SetItemText(IDC_ADDRESS_COUNT, std::to_string(list_.GetRowCount()));
}

void CAddressBookDialog::OnListClick() {
  int row = list_.control().FirstSelectedRow();
  // A click that leaves no row selected gives a negative index, and the fields keep what they
  // showed before.
  if (row >= 0) ShowAddressDetails(row);
}

void CAddressBookDialog::ShowAddressDetails(int row) {
  std::vector<std::string> texts = list_.GetRowTexts(row);
  for (int k = 0; k < 5; ++k) SetItemText(kDetails[k].edit, texts[k + 1]);
}

TAVRIN_PLUGIN_EXPORT(TavrinAddress, common::RunPluginDialog<CAddressBookDialog>)
