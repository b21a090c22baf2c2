#include "remote/nii/search_chain.h"

#include "common/contracts/nii_call.h"
#include "common/pieces.h"
#include "common/plugin_result.h"

#include <cstdio>

#include "remote/nii/catp_messages.h"
#include "remote/nii/catp_reply.h"

namespace nii {

namespace {

using common::kRS;
constexpr std::string_view kDbItem = "_DBNAME_=";

// substr clamps to the line's length, so a line shorter than the tag compares unequal instead of
// throwing.
bool Begins(std::string_view line, std::string_view tag) { return line.substr(0, tag.size()) == tag; }

// The record lines of a reply: from its first "_DBNAME_=" line on, without
// the search-key lines; each followed by RS.
struct RecordLines {
  std::string text;
};
RecordLines SelectRecordLines(const std::vector<std::string>& lines) {
  RecordLines out;
  bool inRecord = false;
  for (const std::string& line : lines) {
    if (Begins(line, kDbItem)) inRecord = true;
    if (inRecord && line.find("KEY=") == std::string::npos) {
      out.text += line;
      out.text += kRS;
    }
  }
  return out;
}

std::string Counts(int hits, int returned) {
  // The labels are printed through %s, so their views must end in a NUL; snprintf cuts anything
  // beyond the 64 bytes.
  char text[64];
  std::snprintf(text, sizeof text, "%s%d\r\n%s%d\r\n", contracts::kHitsLabel.data(), hits,
                contracts::kReturnedLabel.data(), returned);
  return text;
}

// A label's count: 0 when the label is missing, nullopt when it stands there
// with something that is no count.
std::optional<int> LabelCount(std::string_view reply, std::string_view label) {
  std::string value;
  if (!GetLabelValue(reply, label, &value)) return 0;
  return ReadCount(value);
}

}  // namespace

SearchChain::SearchChain(ChainInput input) : in_(std::move(input)) {}

bool SearchChain::KeepsNiiText() const { return Begins(in_.rights, "S"); }

ChainStep SearchChain::Send(std::string command, std::string message, std::string progress) {
  // The bounds add up to 1 + 20 + 1 + 50 = 72 exchanges, so a 73rd request ends the call whichever
  // handler asks for it.
  if (++exchanges_ > kMaxExchanges) return End(kPagingAnswer);
  command_ = std::move(command);
  ChainStep step;
  step.send = true;
  step.message = std::move(message);
  step.progress = std::move(progress);
  return step;
}

ChainStep SearchChain::End(std::string answer) {
  ChainStep step;
  step.answer = std::move(answer);
  return step;
}

ChainStep SearchChain::Start() {
  return Send(in_.command, BuildSearchRequest(in_.handle, in_.database, in_.recordLimit, in_.expression), "");
}

ChainStep SearchChain::OnReply(std::string_view reply) {
  // Bytes are summed over all exchanges and checked before any parsing, so many middling replies
  // hit the bound just as one huge reply does.
  replyBytes_ += reply.size();
  if (replyBytes_ > kMaxChainReplyBytes) return End(kChainTooLargeAnswer);
  if (command_ == "SEARCH" || command_ == "SEARCHID") return OnSearchReply(reply);
  if (command_ == "RETRIEVE") return OnRetrieveReply(reply);
  if (command_ == "AUTHORONE") return OnAuthorReply(reply);
  return End(kBadReplyAnswer);
}

ChainStep SearchChain::OnSearchReply(std::string_view reply) {
  CatpStatus status = CheckCatpStatus(reply);
  if (!status.goOn) return End(status.answer);
  auto hits = LabelCount(reply, "Result-count:");
  auto returned = LabelCount(reply, "Number-of-records-returned:");
  // A missing label counts as 0, so a reply with 5 returned records and no result count fails here
  // as 5 > 0.
  if (!hits || !returned || *returned > *hits) return End(kBadReplyAnswer);
  hitCount_ = *hits;
  returnedCount_ = *returned;
  // Only SEARCH writes the counts; a SEARCHID that follows the paging would otherwise add a second
  // pair for its single record.
  if (command_ == "SEARCH") resultText_ = Counts(hitCount_, returnedCount_);
  if (returnedCount_ == 0) return End(common::DoneAnswer(resultText_));

  std::vector<std::string> lines = ReplyLines(reply);
  if (hitCount_ == 1) {
    RecordLines record = SelectRecordLines(lines);
    // After paging, the SEARCHID record already has its brief in resultText_, so briefs are taken
    // here only when the SEARCH itself found one hit.
    if (command_ == "SEARCH") CollectBriefs(reply);
    resultText_ += in_.recordKind == "BOOK" ? contracts::kBookLabel : contracts::kSerialLabel;
    detailText_.clear();
    bool inRecord = false;
    for (const std::string& line : lines) {
      detailText_ += line;
      detailText_ += kRS;
      // The flag is set before the AID= test, so author links count only from the first database
      // line on; the detail text still takes every line.
      if (Begins(line, kDbItem)) inRecord = true;
      if (inRecord && line.find("KEY=") == std::string::npos && Begins(line, "AID="))
        authorIds_.push_back(line.substr(4));
    }
    resultText_ += record.text;
    resultText_ += '\n';
    authorCounter_ = 0;
    return NextAuthorOrFinish();
  }

  // Several hits. A SEARCHID names one record: several hits for it cannot
  // be paged into a detail without asking the same again.
  if (command_ == "SEARCHID") return End(kIdNotUniqueAnswer);
  CollectBriefs(reply);
  pageStart_ = 1;
  return NextPageOrDetail(reply);
}

ChainStep SearchChain::OnRetrieveReply(std::string_view reply) {
  CatpStatus status = CheckCatpStatus(reply);
  if (!status.goOn) return End(status.answer);
  CollectBriefs(reply);
  // briefCount_ runs over the SEARCH page and all RETRIEVE pages, so pages that repeat records
  // push it past the hit count and end the call.
  if (briefCount_ > hitCount_) return End(kBadReplyAnswer);
  return NextPageOrDetail(reply);
}

// Builds one row per record and closes it at the next database line or at the end. The lines
// _DBNAME_=X, ID=7, TRD=T, PUBL=P and PUBDT=1999 give X, 7 and T, each followed by RS, and then
// "P, 1999".
int SearchChain::CollectBriefs(std::string_view reply) {
  std::string brief;
  bool inRecord = false;
  int records = 0;
  auto flush = [&] {
    if (!brief.empty()) resultText_ += std::string(contracts::kBriefLabel) + brief + "\n";
    brief.clear();
  };
  for (const std::string& line : ReplyLines(reply)) {
    if (Begins(line, kDbItem)) {
      flush();
      inRecord = true;
      ++records;
      brief = line.substr(kDbItem.size()) + kRS;
    } else if (!inRecord) {
      continue;
    } else if (Begins(line, "ID=")) {
      brief += line.substr(3) + kRS;
      // Set once per chain, so it stays the first ID of the first page while later pages are read.
      if (firstId_.empty()) firstId_ = line.substr(3);
    } else if (Begins(line, "TRD=")) {
      brief += line.substr(4) + kRS;
    } else if (Begins(line, "PUBL=")) {
      brief += line.substr(5) + ", ";
    } else if (Begins(line, "PUBDT=")) {
      brief += line.substr(6);
    }
  }
  flush();
  briefCount_ += records;
  return records;
}

ChainStep SearchChain::NextPageOrDetail(std::string_view reply) {
  std::string next;
  // A reply without a next position is the last page, not an error.
  if (!GetLabelValue(reply, "Next-result-set-position:", &next)) return SearchFirstHit();
  auto position = ReadCount(next);
  if (!position) return End(kBadReplyAnswer);
  if (*position >= hitCount_) return SearchFirstHit();
  // A page must move on, and a result set has a bounded number of pages.
  if (*position <= pageStart_ || ++pages_ > kMaxPages) return End(kPagingAnswer);
  pageStart_ = *position;
  char progress[64];
  std::snprintf(progress, sizeof progress, "简目%d-%d", *position, *position + 20);
  return Send("RETRIEVE", BuildRetrieveRequest(in_.handle, next), progress);
}

ChainStep SearchChain::SearchFirstHit() {
  // The ID comes from a reply and is put into a request, so it has to fit a CATP line before it is
  // used.
  if (firstId_.empty() || !FitsCatpLine(firstId_)) return End(kBadReplyAnswer);
  return Send("SEARCHID", BuildSearchRequest(in_.handle, in_.database, in_.recordLimit, IdExpression(firstId_)),
              "详细书目");
}

ChainStep SearchChain::NextAuthorOrFinish() {
  if (!authorIds_.empty()) {
    // Tested only while an ID is waiting: exactly 50 authors finish normally, and a 51st ends the
    // call with an error instead of a shortened result.
    if (authorCounter_ >= kMaxAuthors) return End(kTooManyAuthorsAnswer);
    std::string id = authorIds_.front();
    authorIds_.pop_front();
    if (!FitsCatpLine(id)) return End(kBadReplyAnswer);
    ++authorCounter_;
    char progress[32];
    std::snprintf(progress, sizeof progress, "责任者%d", authorCounter_);
    return Send("AUTHORONE", BuildSearchRequest(in_.handle, "NAME", in_.recordLimit, IdExpression(id)), progress);
  }
  // Reached once the author queue is empty, and the only end that may ask for the detail text to
  // be written; failures and empty results leave writeNiiText false.
  ChainStep step = End(common::DoneAnswer(resultText_));
  step.writeNiiText = KeepsNiiText();
  return step;
}

ChainStep SearchChain::OnAuthorReply(std::string_view reply) {
  CatpStatus status = CheckCatpStatus(reply);
  // One failing author reply ends the whole call with its status answer, in place of the result
  // gathered so far.
  if (!status.goOn) return End(status.answer);
  detailText_ += std::string(88, '-');
  detailText_ += kRS;
  std::vector<std::string> lines = ReplyLines(reply);
  for (const std::string& line : lines) {
    detailText_ += line;
    detailText_ += kRS;
  }
  // The detail text takes the whole reply behind a ruled line, but the result gets only the record
  // lines, and no author row when there are none.
  RecordLines author = SelectRecordLines(lines);
  if (!author.text.empty()) resultText_ += std::string(contracts::kAuthorLabel) + author.text + "\n";
  return NextAuthorOrFinish();
}

}  // namespace nii
