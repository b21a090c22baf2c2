// Save: the two class-number rules, the server copy in TavrinSystem under
// the user's vekid, then the file.
#include "common/plugin_result.h"
#include "common/romate/romate_session.h"
#include "common/contracts/form_bodies.h"
#include "settings_ids.h"
#include "settings_labels.h"
#include "system_settings_dialog.h"

using namespace system_settings;
namespace key = settings::key;

namespace {
constexpr const char* kNotice = "操作提示";
constexpr const char* kRequestFailed = "系统异常 MAIN-003";
}  // namespace

void CSystemSettingsDialog::SaveSettings() {
  KillTimer(IDT_CHECK_CHANGES);
  ControlsToValues();
  if (values_.Number(key::NiiCValid) == 0) {
    if (!values_.Switch(key::ClasTagIs)) {
      ui::MessageBox(this,
                     "    在“联合字段”标签下“向NII 提供分类\r\n号来源”选择“国内类号”，“本馆字段”标\r\n"
                     "签下的“分类号”中就必须选中“录入”！",
                     kNotice, ui::MB_ICONWARNING);
      return;
    }
    if (values_.Get(key::NiiCCNTag) != values_.Get(key::ClassiTag)) {
      ui::MessageBox(this,
                     "    “联合字段”标签下“向NII 提供分类号\r\n来源”中“国内字段”下字段名，要与“本馆\r\n"
                     "字段”标签下“分类号”中字段名相同！",
                     kNotice, ui::MB_ICONWARNING);
      return;
    }
  }
  // A value holding a line end would split its line of the file and of the
  // server copy: it is refused, naming the setting.
  for (const settings::KeyInfo& info : settings::AllKeys()) {
    if (settings::FitsOneLine(values_.Get(info.key))) continue;
    ui::MessageBox(this, SettingName(info.key) + "中不能含有回车、换行等分行字符，每项设置只占配置文件的一行！",
                   kNotice, ui::MB_ICONWARNING);
    return;
  }
  // One build: the server copy and the file carry the same values.
  currentContent_ = settings::BuildSettingsContent(values_).value_or(std::string());
  bool savedOnServer = !currentContent_.empty() && SendSettingsToServer(currentContent_);
  bool written = WriteSystemConfig();
  if (savedOnServer && written)
    ui::MessageBox(this, "设置信息保存完毕！\r\n重新启动后生效！", kNotice, ui::MB_ICONINFORMATION);
}

bool CSystemSettingsDialog::SendSettingsToServer(const std::string& content) {
  common::RomateSession session(call().project);
  switch (session.Open()) {
    case common::RomateSession::Opened::NotLoadable:
      ui::MessageBox(this, "TavrinRomate.dll加载失败！", "系统异常 SYST-003", ui::MB_ICONWARNING);
      return false;
    case common::RomateSession::Opened::NoExport:
      return false;
    case common::RomateSession::Opened::Ok:
      break;
  }
  auto found = session.Send(requests::SelectSettings(Vekid()));
  if (!found.ok) {
    ui::MessageBox(this, "检测设置参数 - " + found.text, kRequestFailed, ui::MB_ICONWARNING);
    return false;
  }
  bool exists = !found.text.empty();
  auto stored = session.Send(exists ? requests::UpdateSettings(content, Vekid())
                                    : requests::InsertSettings(Vekid(), content));
  session.Close();
  if (!stored.ok) {
    ui::MessageBox(this, (exists ? "更新设置参数 - " : "写入设置参数 - ") + stored.text, kRequestFailed,
                   ui::MB_ICONWARNING);
    return false;
  }
  result = common::DoneAnswer("修改成功");
  return true;
}
