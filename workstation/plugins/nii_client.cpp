#include "workstation/plugins/nii_client.h"

#include "common/contracts/nii_call.h"

namespace workstation {

std::optional<std::string> NiiClient::Call(const char* loadCode, const std::string& argument) {
  return CallPluginAt(owner_, state_.folder.path(), PluginCallSite{contracts::kNiiPlugin, loadCode}, argument);
}

std::optional<std::string> NiiClient::GetHandle(const char* loadCode) {
  const common::LoginFields& login = state_.login;
  return Call(loadCode, contracts::GetHandleArgument(state_.NiiFrame(), login.niiUser, login.niiPassword,
                                                     login.userFlags));
}

std::optional<std::string> NiiClient::Search(const char* loadCode, const std::string& databases,
                                             const std::string& kind, const std::string& expression) {
  return Call(loadCode, contracts::SearchArgument(state_.NiiFrame(), contracts::kSearch, databases, kind, expression,
                                                  state_.login.userFlags));
}

std::optional<std::string> NiiClient::SearchId(const char* loadCode, const std::string& database,
                                               const std::string& id) {
  return Call(loadCode, contracts::SearchArgument(state_.NiiFrame(), contracts::kSearchId, database, "",
                                                  "ID=\"" + id + "\"", state_.login.userFlags));
}

std::optional<std::string> NiiClient::Insert(const char* loadCode, const std::string& recordId,
                                             const std::string& location, const std::string& classNumber) {
  return Call(loadCode, contracts::InsertArgument(state_.NiiFrame(), state_.login.niiCode, recordId, location,
                                                  classNumber));
}

}  // namespace workstation
