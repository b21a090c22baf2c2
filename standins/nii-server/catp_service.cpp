/*
 * Answers CATP messages from the catalogue and from state kept for each handle. Answer parses the
 * message, hands out a handle for GETHANDLE, and lets the other known commands through only with a
 * handle found in sessions_. Search stores its hits in that session and Retrieve pages through
 * them, so a RETRIEVE shows the last good SEARCH of the same handle. Insert only notes the holding
 * in holdings_ and leaves the catalogue alone. Nothing here locks, so calls to Answer must come
 * one at a time, as Serve arranges with its mutex.
 */
#include "standins/nii-server/catp_service.h"

#include <cstdlib>
#include <random>

#include "standins/nii-server/search_expression.h"

namespace niistandin {

namespace {

// A missing field and an empty one look the same to the callers.
std::string Field(const CatpMessage& m, const std::string& name) {
  auto it = m.fields.find(name);
  return it == m.fields.end() ? std::string() : it->second;
}

// Text without a leading number gives 0, so a missing numeric field counts as 0 in Search and
// Retrieve.
long Number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Items of an INSERT body ("FANO=...") by tag.
std::string BodyItem(std::string_view body, std::string_view tag) {
  for (const std::string& line : SplitLines(body))
    if (line.compare(0, tag.size(), tag) == 0) return line.substr(tag.size());
  return {};
}

}  // namespace

CatpMessage ParseCatpMessage(std::string_view text) {
  CatpMessage m;
  std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return m;
  const std::string& first = lines[0];
  size_t blank = first.find(' ');
  // "SEARCH ABC 001 CATP/1.0" gives the command SEARCH and the handle ABC; the words after them
  // are not used. Without a blank, find gives npos and the whole line is the command.
  m.command = first.substr(0, blank);
  if (blank != std::string::npos) {
    size_t next = first.find(' ', blank + 1);
    m.handle = first.substr(blank + 1, next == std::string::npos ? std::string::npos : next - blank - 1);
  }
  size_t i = 1;
  // Fields end at the empty line or at the first line without a colon, which then already belongs
  // to the content. Values are kept untrimmed, and a repeated name keeps its last value.
  for (; i < lines.size() && !lines[i].empty(); ++i) {
    size_t colon = lines[i].find(':');
    if (colon == std::string::npos) break;
    m.fields[lines[i].substr(0, colon)] = lines[i].substr(colon + 1);
  }
  if (i < lines.size() && lines[i].empty()) ++i;
  // Only one empty line was skipped, so further ones stay in the content. Lines are joined with LF
  // whatever ending they came with, and the last gets none.
  for (size_t k = i; k < lines.size(); ++k) {
    if (k > i) m.content += '\n';
    m.content += lines[k];
  }
  return m;
}

// The order is fixed by the tag list, not by the record. Only the first line of each tag is taken,
// and a tag the record lacks is left out.
std::vector<std::string> BriefLines(const Record& r) {
  std::vector<std::string> out = {"_DBNAME_=" + r.database, "ID=" + r.id};
  for (std::string_view tag : {"TRD=", "PUBL=", "PUBDT="})
    for (const std::string& line : r.lines)
      if (line.compare(0, tag.size(), tag) == 0) {
        out.push_back(line);
        break;
      }
  return out;
}

// The title key is the TRD value up to the first " / ": "TRD=A / B" adds "TITLEKEY=A". Without
// that mark, find gives npos and the whole value is used.
std::vector<std::string> FullLines(const Record& r) {
  std::vector<std::string> out = r.lines;
  // The server's own index lines follow the record, as the real one sends them.
  for (const std::string& trd : r.Values("TRD=")) out.push_back("TITLEKEY=" + trd.substr(0, trd.find(" / ")));
  for (std::string_view tag : {"AHDNG=", "HDNG="})
    for (const std::string& name : r.Values(tag)) out.push_back("AUTHKEY=" + name);
  for (const std::string& publ : r.Values("PUBL=")) out.push_back("PUBLKEY=" + publ);
  return out;
}

// The catalogue is held by reference and the sessions point at its records, so it must outlive the
// service and not gain records while result sets are in use.
CatpService::CatpService(const Catalogue& catalogue, CatpOptions options)
    : catalogue_(catalogue), options_(std::move(options)) {
  // A fixed handle is known from the start, so a client that kept it from an
  // earlier run of the server still gets in.
  if (!options_.fixedHandle.empty()) sessions_[options_.fixedHandle];
}

std::string CatpService::SearchDatabase(std::string_view request) {
  CatpMessage m = ParseCatpMessage(request);
  return m.command == "SEARCH" ? Field(m, "Database-names") : std::string();
}

// Each line gets an ending, so an empty string in the list becomes the blank line between the
// fields and the body.
std::string CatpService::Reply(std::vector<std::string> lines) const {
  std::string out;
  for (const std::string& line : lines) out += line + (options_.crlf ? "\r\n" : "\n");
  return out;
}

std::string CatpService::NewHandle() {
  if (!options_.fixedHandle.empty()) return options_.fixedHandle;
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::string handle(10, 'A');
  // sizeof counts the closing zero of the alphabet, hence the minus one: 36 characters can be
  // drawn.
  for (char& c : handle) c = alphabet[device() % (sizeof alphabet - 1)];
  return handle;
}

std::string CatpService::Answer(std::string_view request) {
  CatpMessage m = ParseCatpMessage(request);
  if (m.command == "GETHANDLE") return GetHandle(m);
  // Tested before the handle, so an unknown command gets 400 whatever handle it carries.
  if (m.command != "SEARCH" && m.command != "RETRIEVE" && m.command != "INSERT")
    return Reply({m.command + " " + m.handle + " 000 CATP/1.0 000 400 Unknown command"});
  // Past this check the lookups by sessions_[m.handle] in Search and Retrieve find an existing
  // entry and do not create one.
  if (sessions_.find(m.handle) == sessions_.end()) {
    if (m.command == "SEARCH") return Reply({"SEARCH /1.0 CATP/1.0 000 403 Invalid handle"});
    return Reply({"[Handle] userinf file open error"});
  }
  if (m.command == "SEARCH") return Search(m);
  if (m.command == "RETRIEVE") return Retrieve(m);
  return Insert(m);
}

std::string CatpService::GetHandle(const CatpMessage& m) {
  std::string auth = Field(m, "Authenticate");
  size_t comma = auth.find(',');
  std::string user = auth.substr(0, comma);
  std::string password = comma == std::string::npos ? std::string() : auth.substr(comma + 1);
  // Both parts are needed even when no user list is set. The split is at the first comma, so
  // "id,a,b" has the password "a,b".
  bool ok = !user.empty() && !password.empty();
  if (ok && !options_.users.empty()) {
    auto it = options_.users.find(user);
    ok = it != options_.users.end() && it->second == password;
  }
  if (!ok) return Reply({"GETHANDLE 0000000000 000 CATP/1.0 000 401 Unauthorized", "Content-Length:0"});
  std::string handle = NewHandle();
  // The lookup itself creates the empty session. With a fixed handle it finds the existing one,
  // whose result set then survives a new GETHANDLE.
  sessions_[handle];
  return Reply({"GETHANDLE " + handle + " 000 CATP/1.0 200 OK", "Content-Length:0"});
}

std::string CatpService::Search(const CatpMessage& m) {
  std::string head = "SEARCH " + m.handle + " 999 CATP/1.0 ";
  std::string error;
  auto terms = ParseSearchExpression(m.content, &error);
  // Leaves before the session is touched, so after a bad expression RETRIEVE still works on the
  // earlier result set.
  if (!terms) return Reply({head + "000 400 Invalid Search-Expression (" + error + ")"});
  std::string databases = Field(m, "Database-names");
  Session& session = sessions_[m.handle];
  session.resultSet.clear();
  session.database = databases;
  size_t from = 0;
  // Walks the comma-separated names: "BOOK,SERIAL" is read from 0 and then from 5. Hits keep the
  // order of the names and, within each, the order by ID; a name given twice gives its records
  // twice.
  while (from <= databases.size()) {
    size_t comma = databases.find(',', from);
    std::string name = databases.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    for (const Record& r : catalogue_.Database(name))
      if (ExpressionMatches(*terms, r)) session.resultSet.push_back(&r);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  size_t hits = session.resultSet.size();
  long smallUpper = Number(Field(m, "Small-set-upper-bound"));
  long largeLower = Number(Field(m, "Large-set-lower-bound"));
  std::vector<std::string> records;
  size_t returned = 0;
  bool paged = false;
  // The size of the set picks the reply. Up to the small bound all records come in full; up to the
  // large bound, or with none given, a first page of briefs; above it only the count. With bounds
  // 5 and 100 and pages of 20, 30 hits return 20 briefs and next position 21, while 101 hits
  // return none.
  if (hits > 0 && static_cast<long>(hits) <= smallUpper) {
    for (const Record* r : session.resultSet)
      for (std::string& line : FullLines(*r)) records.push_back(std::move(line));
    returned = hits;
  } else if (hits > 0 && (largeLower <= 0 || static_cast<long>(hits) <= largeLower)) {
    returned = std::min(hits, options_.pageSize);
    for (size_t i = 0; i < returned; ++i)
      for (std::string& line : BriefLines(*session.resultSet[i])) records.push_back(std::move(line));
    paged = true;
  }
  std::vector<std::string> lines = {head + "200 OK", "Result-count:" + std::to_string(hits),
                                    "Number-of-records-returned:" + std::to_string(returned)};
  if (paged) lines.push_back("Next-result-set-position:" + std::to_string(returned + 1));
  // Built before the head, because Content-Length must count the bytes with the chosen line
  // endings.
  std::string body = Reply(records);
  lines.push_back("Encoding:GBK");
  lines.push_back("Content-Length:" + std::to_string(body.size()));
  lines.push_back("");
  return Reply(lines) + body;
}

std::string CatpService::Retrieve(const CatpMessage& m) {
  std::string head = "RETRIEVE " + m.handle + " 999 CATP/1.0 ";
  Session& session = sessions_[m.handle];
  long start = Number(Field(m, "Result-set-start-position"));
  long wanted = Number(Field(m, "Number-of-records-requested"));
  if (start < 1 || wanted < 1) return Reply({head + "000 400 Invalid Result-set-start-position"});
  size_t hits = session.resultSet.size();
  std::vector<std::string> records;
  size_t returned = 0;
  // Positions count from 1. For 30 hits, start 21 and 20 wanted, this takes indexes 20 to 29 and
  // returns 10.
  for (size_t i = static_cast<size_t>(start) - 1; i < hits && returned < static_cast<size_t>(wanted); ++i, ++returned)
    for (std::string& line : BriefLines(*session.resultSet[i])) records.push_back(std::move(line));
  // Capped so that the next position is at most one past the last hit: 31 in that example, and
  // also 31 for a start of 50 with nothing returned.
  size_t next = std::min(hits, static_cast<size_t>(start) - 1 + returned) + 1;
  std::string body = Reply(records);
  return Reply({head + "200 OK", "Result-count:" + std::to_string(hits),
                "Number-of-records-returned:" + std::to_string(returned),
                "Next-result-set-position:" + std::to_string(next), "Encoding:GBK",
                "Content-Length:" + std::to_string(body.size()), ""}) +
         body;
}

std::string CatpService::Insert(const CatpMessage& m) {
  std::string head = "INSERT " + m.handle + " 000 CATP/1.0 ";
  if (Field(m, "Database-names") != "BHOLD") return Reply({head + "000 400 Invalid Database-names"});
  std::string fano = BodyItem(m.content, "FANO=");
  std::string bid = BodyItem(m.content, "BID=");
  std::string loc = BodyItem(m.content, "LOC=");
  // The checks run from library to BID to duplicate, and the first that fails decides the reply.
  // An empty library list therefore refuses every INSERT.
  if (options_.libraries.count(fano) == 0)
    return Reply({head + "000 403 Forbidden", "(no permission for another library)"});
  if (catalogue_.FindById(bid) == nullptr) return Reply({head + "000 404 Not Found", "(BID not found)"});
  // The separator keeps the parts apart; without it "A" with "BC" and "AB" with "C" would make the
  // same key.
  std::string key = fano + '\x1F' + bid + '\x1F' + loc;
  if (!holdings_.insert(key).second)
    return Reply({head + "000 409 Conflict", "(Record is already existent in DB)"});
  char id[16];
  // The number rises only for accepted holdings, so the first is CA00000001.
  std::snprintf(id, sizeof id, "CA%08u", ++holdingNumber_);
  return Reply({head + "200 OK", "ID=" + std::string(id)});
}

}  // namespace niistandin
