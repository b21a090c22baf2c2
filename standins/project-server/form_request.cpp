#include "standins/project-server/form_request.h"

#include "common/contracts/form_encoding.h"

namespace standin {
namespace {

using requests::FormFields;

// A missing field and an empty one look the same to the callers.
std::string Field(const FormFields& form, std::string_view key) {
  return requests::FormValue(form, key).value_or(std::string());
}

// A count of begini or limiti: digits only; missing or empty gives fallback.
bool ReadCount(const FormFields& form, std::string_view key, long long fallback, long long* out) {
  std::string text = Field(form, key);
  if (text.empty()) {
    *out = fallback;
    return true;
  }
  // Nine digits at most keep stoll from overflowing. A minus sign is refused, so the limit of -1
  // comes only from an absent or empty limiti.
  if (text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  *out = std::stoll(text);
  return true;
}

StoreAnswer Run(Store& store, const FormFields& form) {
  std::string way = Field(form, "ways");
  std::string table = Field(form, "table");
  std::vector<std::string> columns = {Field(form, "ntaga"), Field(form, "ntagb"), Field(form, "ntagc")};
  long long begin = 0, limit = -1;
  if (way == "SELECT" || way == "BROWSE") {
    if (!ReadCount(form, "begini", 0, &begin) || !ReadCount(form, "limiti", -1, &limit))
      return StoreAnswer::Fail("参数错误：begini/limiti");
  }
  if (way == "SELECT")
    return store.Select(table, columns, Field(form, "iftagn"), Field(form, "iftagc"), begin, limit);
  if (way == "BROWSE") return store.Browse(table, columns, begin, limit);
  if (way == "NUMBER") return store.Number(table);
  if (way == "INSERT") {
    std::vector<std::pair<std::string, std::string>> values;
    // Each tag goes with the value of the same letter, and gaps are skipped: taga=X, vala=1,
    // tagc=Y, valc=2 gives (X,1), (Y,2). A tag without a value field is stored with an empty one.
    for (const char* letter : {"a", "b", "c"}) {
      auto tag = requests::FormValue(form, std::string("tag") + letter);
      if (!tag || tag->empty()) continue;
      values.emplace_back(*tag, Field(form, std::string("val") + letter));
    }
    return store.Insert(table, values);
  }
  if (way == "UPDATE")
    return store.Update(table, Field(form, "setname"), Field(form, "setvalue"), Field(form, "ifname"),
                        Field(form, "ifvalue"));
  if (way == "DELETE") return store.Delete(table, Field(form, "ifname"), Field(form, "ifvalue"));
  return StoreAnswer::Fail("未知的操作");
}

}  // namespace

std::string RowsReply(const std::vector<std::string>& rows) {
  std::string reply(kSuccessLine);
  reply += "\n_RIGHT_WARN_=\n";
  for (const std::string& row : rows) reply.append(row).append("\n");
  return reply;
}

std::string ErrorReply(std::string_view text) {
  // Errors carry the success line as well; a client tells them from rows by the marker on the
  // second line.
  std::string reply(kSuccessLine);
  reply += "\n_ERROR_WARN_=";
  reply += text;
  return reply;
}

std::string RunFormRequest(Store& store, std::string_view body) {
  StoreAnswer answer = Run(store, requests::ParseForm(body));
  return answer.ok ? RowsReply(answer.rows) : ErrorReply(answer.error);
}

}  // namespace standin
