// The CATP/1.0 side of the stand-in: one request message in, one reply
// message out. Handles live as long as the process; each handle keeps its
// last result set for RETRIEVE; holdings go into an in-memory BHOLD.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "standins/nii-server/catalogue.h"

namespace niistandin {

struct CatpMessage {
  std::string command;                        // GETHANDLE, SEARCH, RETRIEVE, INSERT, ...
  std::string handle;                         // second word of the first line
  std::map<std::string, std::string> fields;  // "Name:value" lines before the content
  std::string content;                        // after the empty line, line end removed
};

// Reads a request message (lines ending LF or CR LF).
CatpMessage ParseCatpMessage(std::string_view text);

struct CatpOptions {
  std::map<std::string, std::string> users;   // id -> password; empty: anyone
  std::set<std::string> libraries;            // participant codes allowed to INSERT
  std::string fixedHandle;                    // every GETHANDLE gives this one when set
  bool crlf = false;                          // end reply lines with CR LF
  size_t pageSize = 20;                       // briefs of a first page
};

class CatpService {
 public:
  CatpService(const Catalogue& catalogue, CatpOptions options);

  // The reply message to a request message.
  std::string Answer(std::string_view request);

  // The database names of a SEARCH request ("" for other commands), for the
  // failure switches that act on one database.
  static std::string SearchDatabase(std::string_view request);

 private:
  struct Session {
    std::vector<const Record*> resultSet;
    std::string database;
  };

  std::string GetHandle(const CatpMessage& m);
  std::string Search(const CatpMessage& m);
  std::string Retrieve(const CatpMessage& m);
  std::string Insert(const CatpMessage& m);
  std::string Reply(std::vector<std::string> lines) const;
  std::string NewHandle();

  const Catalogue& catalogue_;
  CatpOptions options_;
  std::map<std::string, Session> sessions_;
  std::set<std::string> holdings_;   // FANO, BID and LOC of each accepted holding
  unsigned holdingNumber_ = 0;
};

// Record lines as a search reply gives them: brief (database, ID, TRD,
// PUBL, PUBDT) or full (every line, then the search-key lines).
std::vector<std::string> BriefLines(const Record& r);
std::vector<std::string> FullLines(const Record& r);

}  // namespace niistandin
