// The NII search chain: SEARCH, the RETRIEVE pages of brief records, the
// SEARCHID of the first hit, then one exchange per linked author record; or,
// for a SEARCHID call, the tail of it. The chain only reads replies and says
// what to send next; the plug-in's dialog runs the exchanges one after the
// other in a loop, so no chain nests and every chain has a bound.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "common/plugin_result.h"

namespace nii {

struct ChainInput {
  std::string command;      // "SEARCH" or "SEARCHID"
  std::string database;     // piece 5
  std::string recordKind;   // piece 6: "BOOK" gives the book detail tag
  std::string expression;   // piece 7
  std::string rights;       // piece 8
  std::string handle;       // the day's session handle
  std::string recordLimit;  // LimiGetNo as written
};

struct ChainStep {
  bool send = false;          // true: send message next; false: the call ends with answer
  std::string message;        // the CATP message to send
  std::string progress;       // the progress text to show before sending (may be empty)
  std::string answer;         // the call's answer when it ends
  bool writeNiiText = false;  // the end of a full chain: Storage/Nii-Text.txt gets the detail text
};

// Bounds of one call.
inline constexpr int kMaxPages = 20;      // RETRIEVE exchanges (200 records is the most asked for)
inline constexpr int kMaxAuthors = 50;    // author exchanges
inline constexpr int kMaxExchanges = 1 + kMaxPages + 1 + kMaxAuthors;
// The most reply bytes one call reads, over all its exchanges (and so the
// most one reply may hold): a real chain reads well under 1 MB, and the
// texts built from the replies stay a small multiple of this.
inline constexpr size_t kMaxChainReplyBytes = 32u << 20;

// Answers of a chain that cannot go on.
inline const std::string kBadReplyAnswer = common::FailAnswer("请求结果错误");
inline const std::string kPagingAnswer = common::FailAnswer("检索结果分页错误");
inline const std::string kIdNotUniqueAnswer = common::FailAnswer("记录ID检索结果不唯一");
inline const std::string kTooManyAuthorsAnswer = common::FailAnswer("责任者记录过多");
inline const std::string kChainTooLargeAnswer = common::FailAnswer("检索应答总长超过32MB，检索中止");

class SearchChain {
 public:
  explicit SearchChain(ChainInput input);

  // The first exchange: a SEARCH (or SEARCHID) with piece 5 and piece 7.
  ChainStep Start();
  // The reply of the exchange last asked for.
  ChainStep OnReply(std::string_view reply);

  // The command word of the exchange last asked for: SEARCH, SEARCHID,
  // RETRIEVE or AUTHORONE.
  const std::string& command() const { return command_; }
  const std::string& detailText() const { return detailText_; }
  const std::string& resultText() const { return resultText_; }
  // Whether Storage/Nii-Text.txt is written for this user (type S).
  bool KeepsNiiText() const;

 private:
  ChainStep OnSearchReply(std::string_view reply);
  ChainStep OnRetrieveReply(std::string_view reply);
  ChainStep OnAuthorReply(std::string_view reply);
  ChainStep NextAuthorOrFinish();
  // Brief lines of every record of the reply; the number of records.
  int CollectBriefs(std::string_view reply);
  // Where the paging goes after a page of briefs.
  ChainStep NextPageOrDetail(std::string_view reply);
  ChainStep SearchFirstHit();
  ChainStep Send(std::string command, std::string message, std::string progress);
  static ChainStep End(std::string answer);

  ChainInput in_;
  std::string command_;
  std::string resultText_;
  std::string detailText_;
  int hitCount_ = 0;
  int returnedCount_ = 0;
  int briefCount_ = 0;
  std::deque<std::string> authorIds_;
  std::string firstId_;
  int authorCounter_ = 0;
  int pageStart_ = 1;   // position of the first record of the page last read
  int pages_ = 0;
  int exchanges_ = 0;
  size_t replyBytes_ = 0;   // read by this call so far
};

}  // namespace nii
