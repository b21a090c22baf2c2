/*
 * Loads the NII plug-in and sends it commands whose arguments come from the shared state and the
 * caller's values. Open comes first; the library then stays loaded in this object for the calls
 * that follow. Each command builds its argument and goes through Call, which returns the answer
 * unparsed. The state is held by reference, so a changed login or server takes effect at the next
 * call.
 */
#include "workstation/plugins/nii_client.h"

#include "common/contracts/nii_call.h"
#include "common/plugin_result.h"
#include "workstation/plugins/plugin_call.h"

namespace workstation {

bool NiiClient::Open(const char* loadCode) {
  library_ = plugin::Library::Load(state_.folder.path(), contracts::kNiiPlugin);
  if (!library_) {
    ShowFailure(owner_, std::string(contracts::kNiiPlugin) + ".dll加载失败！", loadCode);
    return false;
  }
  if (!library_->HasExport(std::string(contracts::kNiiPlugin) + "Dialog")) {
    // Dropped again so that later calls see no library at all, not one they cannot use.
    library_.reset();
    return false;
  }
  return true;
}

std::string NiiClient::Call(const std::string& argument) {
  // Without a library the caller gets an answer in the plug-in's failure form, so its usual answer
  // check covers this case.
  if (!library_) return common::FailAnswer("TavrinRomateNII.dll加载失败！");
  return library_->CallDialog(argument).answer;
}

std::string NiiClient::GetHandle() {
  const common::LoginFields& login = state_.login;
  return Call(contracts::GetHandleArgument(state_.NiiFrame(), login.niiUser, login.niiPassword, login.userFlags));
}

std::string NiiClient::Search(const std::string& databases, const std::string& kind, const std::string& expression) {
  return Call(contracts::SearchArgument(state_.NiiFrame(), contracts::kSearch, databases, kind, expression,
                                        state_.login.userFlags));
}

std::string NiiClient::SearchId(const std::string& database, const std::string& kind, const std::string& id) {
  // The id becomes a quoted expression: 123 is sent as ID="123".
  return Call(contracts::SearchArgument(state_.NiiFrame(), contracts::kSearchId, database, kind, "ID=\"" + id + "\"",
                                        state_.login.userFlags));
}

std::string NiiClient::Insert(const std::string& recordId, const std::string& location,
                              const std::string& classNumber) {
  return Call(contracts::InsertArgument(state_.NiiFrame(), state_.login.niiCode, recordId, location, classNumber));
}

}  // namespace workstation
