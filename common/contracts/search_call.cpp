#include "common/contracts/search_call.h"

#include "common/contracts/dialog_call.h"
#include "common/pieces.h"

namespace keygbk {

std::string ToArgument(const std::string& appDir, int sizeLevel, const std::string& tooltipSwitch) {
  return contracts::ToArgument(contracts::FolderCall{appDir, {sizeLevel, tooltipSwitch}});
}

std::string ToAnswerContent(const SearchRequest& request) {
  std::string out = request.database;
  out += common::kRS;
  out += request.kind;
  out += common::kRS;
  out += request.expression;
  return out;
}

SearchRequest FromAnswerContent(std::string_view content) {
  return SearchRequest{common::GetCharField(content, common::kRS, 0), common::GetCharField(content, common::kRS, 1),
                       common::GetCharField(content, common::kRS, 2)};
}

}  // namespace keygbk
