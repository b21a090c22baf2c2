/*
 * Feeds SearchChain made-up server replies and checks what it asks for next and what it finally
 * answers, with no network in between. Start gives the first request; while a step has send set,
 * the test hands the next reply to OnReply, and the chain is over once send is false and answer is
 * filled. The helpers build replies from label lines and record lines, so a test can set the
 * counts apart from the records. The stages run from the search through the pages of briefs and
 * the first hit's full record to its authors, and a failure at a stage replaces the whole answer.
 */
#include "remote/nii/search_chain.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/gbk_print.h"

namespace nii {
namespace {

// Kept apart from the literals around it because a hex escape takes in all hex digits that follow:
// "\x1EBA00000001" would not be a separator and then an ID.
const std::string kRS = "\x1E";

// A search reply as the server sends it: HTTP head, CATP status, labels,
// an empty line, the record lines.
std::string Reply(const std::vector<std::string>& labels, const std::vector<std::string>& records,
                  const std::string& status = "CATP/1.0 200 OK", const std::string& eol = "\n") {
  // The HTTP head keeps its CR LF whatever eol is; eol changes the CATP part alone, which is what
  // the CR LF test varies.
  std::string r = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nSEARCH H123456789 999 " + status + eol;
  for (const std::string& l : labels) r += l + eol;
  // This empty line divides labels from records, and it is written even when both lists are empty.
  r += eol;
  for (const std::string& l : records) r += l + eol;
  return r;
}

// One short record of five lines. The number is padded to eight digits, so Brief(7) has the ID
// BA00000007; tests recognise a hit by that ID.
std::vector<std::string> Brief(int n) {
  char id[16];
  std::snprintf(id, sizeof id, "BA%08d", n);
  return {"_DBNAME_=BOOK", std::string("ID=") + id, "TRD=書名" + std::to_string(n) + " / 著者",
          "PUBL=岩波書店", "PUBDT=2001.5"};
}

// Both ends are included: Briefs(21, 40) is 20 records, or 100 lines. Nothing but the _DBNAME_
// line marks where the next record begins.
std::vector<std::string> Briefs(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i)
    for (std::string& l : Brief(i)) out.push_back(l);
  return out;
}

// A full record with one <AL> group per author ID; an empty list gives a record that needs no
// author requests. TITLEKEY has to stay the last line, since the three-author test removes it with
// pop_back to get the expected record section.
std::vector<std::string> Full(const std::vector<std::string>& authors) {
  std::vector<std::string> r = {"_DBNAME_=BOOK", "ID=BA40226613", "<TR>", "TRD=日本語の歴史 / 山口明穂 [ほか] 著",
                                "</TR>", "<PUB>", "PUBL=東京大学出版会", "PUBDT=1997.6", "</PUB>"};
  for (const std::string& a : authors) {
    r.push_back("<AL>");
    r.push_back("AID=" + a);
    r.push_back("</AL>");
  }
  r.push_back("TITLEKEY=日本語の歴史");
  return r;
}

// The reply record for one author link. AUTHKEY repeats the name as a search key, which the answer
// leaves out but the detail text keeps.
std::vector<std::string> Author(const std::string& id, const std::string& name) {
  return {"_DBNAME_=NAME", "ID=" + id, "<HDNG>", "HDNG=" + name, "</HDNG>", "AUTHKEY=" + name};
}

// The values fill ChainInput by position, so they must follow its field order. The first letter of
// rights matters here: with S a completed answer sets writeNiiText, with C it does not.
ChainInput Input(const std::string& command = "SEARCH", const std::string& rights = "SPYYYYYYYYYYYY") {
  return ChainInput{command, "BOOK", "BOOK", "TITLEKEY=\"x\"", rights, "H123456789", "200"};
}

// Puts the separator after the last line too, so an expected section ends in the separator and
// then its line feed.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + kRS;
  return out;
}

TEST(SearchChain, NoRecordReturnedAnswersTheCountsAlone) {
  // Zero records returned ends the chain whatever the hit count says: 500 hits with none returned
  // gives the two count lines and no further request, just as 0 hits does.
  for (int hits : {0, 500}) {
    SearchChain chain(Input());
    ChainStep first = chain.Start();
    ASSERT_TRUE(first.send);
    EXPECT_EQ("SEARCH", chain.command());
    ChainStep end = chain.OnReply(Reply({"Result-count:" + std::to_string(hits), "Number-of-records-returned:0"}, {}));
    EXPECT_FALSE(end.send);
    EXPECT_EQ("$QRN$C=--JZJL: " + std::to_string(hits) + "\r\n--FHJL: 0\r\n", end.answer);
    EXPECT_FALSE(end.writeNiiText);
  }
}

// With a single hit the first reply already holds the full record, so the chain skips paging and
// SEARCHID and goes straight to the author links.
TEST(SearchChain, OneHitWithThreeAuthors) {
  SearchChain chain(Input());
  chain.Start();
  std::vector<std::string> full = Full({"DA00502317", "DA00782019", "DA00644528"});
  ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, full));
  std::vector<std::string> progress;
  std::vector<std::pair<std::string, std::string>> authors = {
      {"DA00502317", "山口, 明穂"}, {"DA00782019", "鈴木, 英夫"}, {"DA00644528", "坂梨, 隆三"}};
  // The step at the top of a pass is the request for this author, made by the reply before it. The
  // reply at the bottom yields the request for the next one, and after the third author the final
  // answer.
  for (const auto& [id, name] : authors) {
    ASSERT_TRUE(step.send) << step.answer;
    EXPECT_EQ("AUTHORONE", chain.command());
    EXPECT_NE(std::string::npos, step.message.find("Database-names:NAME\r\n"));
    EXPECT_NE(std::string::npos, step.message.find("\n\nID=\"" + id + "\"\r\n"));
    progress.push_back(step.progress);
    step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, Author(id, name)));
  }
  ASSERT_FALSE(step.send);
  EXPECT_EQ((std::vector<std::string>{"责任者1", "责任者2", "责任者3"}), progress);
  std::vector<std::string> record = full;
  record.pop_back();   // the search-key line stays out of the record section
  // The brief line is made from the full record: database, ID and title split by the separator,
  // then publisher and date joined by a comma. The two count lines end in CR LF, the sections
  // after them in LF alone.
  std::string expected = "$QRN$C=--JZJL: 1\r\n--FHJL: 1\r\n--JYSM: BOOK" + kRS + "BA40226613" + kRS +
                         "日本語の歴史 / 山口明穂 [ほか] 著" + kRS + "東京大学出版会, 1997.6\n--XXTS: " +
                         Joined(record) + "\n";
  // Author sections follow in the order of the links in the record, again without their search-key
  // line.
  for (const auto& [id, name] : authors)
    expected += "--GFSM: " + Joined({"_DBNAME_=NAME", "ID=" + id, "<HDNG>", "HDNG=" + name, "</HDNG>"}) + "\n";
  EXPECT_GBK_EQ(expected, step.answer);
  EXPECT_TRUE(step.writeNiiText);
  // The detail text keeps every line, headers and search keys included.
  EXPECT_NE(std::string::npos, chain.detailText().find("TITLEKEY=日本語の歴史" + kRS));
  // The detail text also holds a ruler line of 88 dashes, which the answer does not have.
  EXPECT_NE(std::string::npos, chain.detailText().find(std::string(88, '-') + kRS));
  EXPECT_NE(std::string::npos, chain.detailText().find("AUTHKEY=坂梨, 隆三" + kRS));
  EXPECT_EQ(0u, chain.detailText().find("HTTP/1.1 200 OK" + kRS));
}

TEST(SearchChain, CrLfRepliesGiveTheSameAnswerAsLf) {
  // Runs a whole one-author chain, so both the record reply and the author reply use the line end
  // under test.
  auto run = [](const std::string& eol) {
    SearchChain chain(Input());
    chain.Start();
    ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, Full({"DA1"}),
                                         "CATP/1.0 200 OK", eol));
    step = chain.OnReply(Reply({"Result-count:1"}, Author("DA1", "夏目, 漱石"), "CATP/1.0 200 OK", eol));
    return step.answer;
  };
  EXPECT_GBK_EQ(run("\n"), run("\r\n"));
  // With one hit the answer opens with "$QRN$C=--JZJL: 1", whose CR is at offset 16, and the
  // second count line has its CR at 27. Searching from 30 passes both, so a CR found there would
  // have leaked from the reply's own lines.
  EXPECT_EQ(std::string::npos, run("\r\n").find('\r', 30));   // no CR beyond the count lines
}

// Follows 45 hits through three pages. The page replies carry no Result-count, so the 45 from the
// first reply must be remembered to know when paging is done.
TEST(SearchChain, FortyFiveHitsPageThenFetchTheFirstHit) {
  SearchChain chain(Input("SEARCH", "CPYYYYYYYYYYYY"));
  chain.Start();
  ChainStep step = chain.OnReply(
      Reply({"Result-count:45", "Number-of-records-returned:20", "Next-result-set-position:21"}, Briefs(1, 20)));
  ASSERT_TRUE(step.send) << step.answer;
  EXPECT_EQ("RETRIEVE", chain.command());
  // The progress text runs from the asked position to 20 past it and is not cut to the hit count:
  // the last page says 41-61 although there are 45 hits.
  EXPECT_EQ("简目21-41", step.progress);
  EXPECT_NE(std::string::npos, step.message.find("Result-set-start-position:21\r\n"));
  step = chain.OnReply(Reply({"Next-result-set-position:41"}, Briefs(21, 40)));
  ASSERT_TRUE(step.send) << step.answer;
  EXPECT_EQ("简目41-61", step.progress);
  EXPECT_NE(std::string::npos, step.message.find("Result-set-start-position:41\r\n"));
  // Position 46 lies past the 45 hits, so paging ends here and the chain asks for the full record
  // of the first brief it received.
  step = chain.OnReply(Reply({"Next-result-set-position:46"}, Briefs(41, 45)));
  ASSERT_TRUE(step.send) << step.answer;
  EXPECT_EQ("SEARCHID", chain.command());
  EXPECT_EQ("详细书目", step.progress);
  EXPECT_NE(std::string::npos, step.message.find("Database-names:BOOK\r\n"));
  EXPECT_NE(std::string::npos, step.message.find("\n\nID=\"BA00000001\"\r\n"));
  step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, Full({})));
  ASSERT_FALSE(step.send);
  EXPECT_FALSE(step.writeNiiText);   // not a type S user
  const std::string& a = step.answer;
  // The second count stays at the 20 of the first reply, even though the answer goes on to list
  // the briefs of all three pages.
  EXPECT_EQ(0u, a.find("$QRN$C=--JZJL: 45\r\n--FHJL: 20\r\n--JYSM: BOOK" + kRS + "BA00000001" + kRS));
  size_t briefs = 0;
  // Counts the brief sections by their tag: 20 + 20 + 5 makes 45, so a page that was lost or added
  // twice would show.
  for (size_t at = a.find("--JYSM: "); at != std::string::npos; at = a.find("--JYSM: ", at + 1)) ++briefs;
  EXPECT_EQ(45u, briefs);
  EXPECT_NE(std::string::npos, a.find("\n--JYSM: BOOK" + kRS + "BA00000045" + kRS));
  // The detail section carries the ID found in the reply, BA40226613, not the BA00000001 that was
  // asked for; the record lines are passed on as they came.
  EXPECT_NE(std::string::npos, a.find("\n--XXTS: _DBNAME_=BOOK" + kRS + "ID=BA40226613" + kRS));
}

// A call that starts as SEARCHID is answered by the record section alone, without count lines or a
// brief line. The serial's section has the tag --XXQK where a book has --XXTS.
TEST(SearchChain, SearchIdAnswersTheRecordAloneAndSerialsGetTheirTag) {
  ChainInput in = Input("SEARCHID");
  in.recordKind = "SERIAL";
  in.database = "SERIAL";
  in.expression = "ID=\"AN00005281\"";
  SearchChain chain(in);
  ChainStep first = chain.Start();
  // The caller's expression goes out unchanged as the body after the empty line.
  EXPECT_NE(std::string::npos, first.message.find("\n\nID=\"AN00005281\"\r\n"));
  EXPECT_EQ("SEARCHID", chain.command());
  ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"},
                                       {"_DBNAME_=SERIAL", "ID=AN00005281", "TRD=図書館雑誌"}));
  ASSERT_FALSE(step.send);
  EXPECT_GBK_EQ("$QRN$C=--XXQK: _DBNAME_=SERIAL" + kRS + "ID=AN00005281" + kRS + "TRD=図書館雑誌" + kRS + "\n",
                step.answer);
  EXPECT_TRUE(step.writeNiiText);
}

// The record and the first author have arrived when the second author fails. None of it is handed
// over: the answer is the failure text alone.
TEST(SearchChain, FailingAuthorExchangeEndsTheCall) {
  SearchChain chain(Input());
  chain.Start();
  ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, Full({"DA1", "DA2"})));
  step = chain.OnReply(Reply({"Result-count:1"}, Author("DA1", "夏目, 漱石")));
  ASSERT_TRUE(step.send);
  step = chain.OnReply("HTTP/1.1 200 OK\r\n\r\nSEARCH 0000000000 000 CATP/1.0 000 500 Server error\n");
  EXPECT_FALSE(step.send);
  EXPECT_GBK_EQ("$QRN$W=认证时间过期", step.answer);
  EXPECT_FALSE(step.writeNiiText);
}

// Replies that a broken or hostile server might send as the first answer.
TEST(SearchChain, BadFirstRepliesEndWithAFailure) {
  // The answers tell two kinds of trouble apart. Values that cannot be read or that contradict one
  // another, such as 3 returned out of 2 hits, give kBadReplyAnswer; a readable position that does
  // not advance, such as 1 after two records, gives kPagingAnswer. An ID must be present and free
  // of CR because the next request is built from it. A status text inside a record line does not
  // count as the status.
  struct Case {
    const char* what;
    std::string reply;
    std::string answer;
  } cases[] = {
      {"negative count", Reply({"Result-count:-5", "Number-of-records-returned:0"}, {}), kBadReplyAnswer},
      {"huge count", Reply({"Result-count:99999999999999", "Number-of-records-returned:1"}, Brief(1)),
       kBadReplyAnswer},
      {"no number", Reply({"Result-count:many", "Number-of-records-returned:1"}, Brief(1)), kBadReplyAnswer},
      {"more returned than hits", Reply({"Result-count:2", "Number-of-records-returned:3"}, Briefs(1, 3)),
       kBadReplyAnswer},
      {"position that does not move",
       Reply({"Result-count:30", "Number-of-records-returned:2", "Next-result-set-position:1"}, Briefs(1, 2)),
       kPagingAnswer},
      {"position that is no number",
       Reply({"Result-count:30", "Number-of-records-returned:2", "Next-result-set-position:x"}, Briefs(1, 2)),
       kBadReplyAnswer},
      {"briefs without an ID",
       Reply({"Result-count:2", "Number-of-records-returned:2"}, {"_DBNAME_=BOOK", "TRD=a", "_DBNAME_=BOOK"}),
       kBadReplyAnswer},
      {"an ID holding a CR", Reply({"Result-count:2", "Number-of-records-returned:2"},
                                   {"_DBNAME_=BOOK", "ID=BA1\rLOC=x", "_DBNAME_=BOOK", "ID=BA2"}),
       kBadReplyAnswer},
      {"status text only in record data",
       "HTTP/1.1 200 OK\r\n\r\n_DBNAME_=BOOK\nTRD=CATP/1.0 200 OK\nResult-count:1\n", "$QRN$W=请求结果错误"},
      {"empty", "", "$QRN$W=请求结果为空"},
  };
  // A chain holds the state of one call, so a fresh one is made for each case; the what text names
  // the case when a check fails.
  for (const Case& c : cases) {
    SearchChain chain(Input());
    chain.Start();
    ChainStep step = chain.OnReply(c.reply);
    EXPECT_FALSE(step.send) << c.what;
    EXPECT_GBK_EQ(c.answer, step.answer);
    EXPECT_FALSE(step.writeNiiText) << c.what;
  }
}

// Replies whose counts and records do not agree are read as they come: the
// counts steer the chain, the records give what there is.
TEST(SearchChain, CountsThatDisagreeWithTheRecordsAreReadAsTheyCome) {
  {
    SearchChain chain(Input());
    chain.Start();
    // One hit is announced but no record line follows: the section tag is still written, with
    // nothing after it, and there is no brief line.
    ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, {}));
    EXPECT_FALSE(step.send);
    EXPECT_EQ("$QRN$C=--JZJL: 1\r\n--FHJL: 1\r\n--XXTS: \n", step.answer);
  }
  {
    // One hit with two records: both go into the detail, as the lines come.
    SearchChain chain(Input());
    chain.Start();
    ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, Briefs(1, 2)));
    EXPECT_FALSE(step.send);
    // rfind with position 0 can match at the very start only, which makes it a test for the
    // prefix; other tests here use it the same way.
    EXPECT_EQ(0u, step.answer.rfind("$QRN$C=", 0)) << testing_support::Readable(step.answer);
    EXPECT_NE(std::string::npos, step.answer.find("--XXTS: _DBNAME_=BOOK" + kRS + "ID=BA00000001"));
    EXPECT_NE(std::string::npos, step.answer.find("ID=BA00000002" + kRS));
  }
  {
    // Twenty said, two sent: the paging goes on from the position given.
    SearchChain chain(Input());
    chain.Start();
    // Position 21 of 30 hits leads to another page although two records came instead of 20. The
    // next reply gives 31, past the 30 hits, and the ID then asked for is still that of the first
    // page's first brief.
    ChainStep step = chain.OnReply(
        Reply({"Result-count:30", "Number-of-records-returned:20", "Next-result-set-position:21"}, Briefs(1, 2)));
    ASSERT_TRUE(step.send) << testing_support::Readable(step.answer);
    EXPECT_EQ("RETRIEVE", chain.command());
    // A page without briefs moves on too, here to the first hit.
    step = chain.OnReply(Reply({"Next-result-set-position:31"}, {}));
    ASSERT_TRUE(step.send) << testing_support::Readable(step.answer);
    EXPECT_EQ("SEARCHID", chain.command());
    EXPECT_NE(std::string::npos, step.message.find("ID=\"BA00000001\""));
  }
}

// Fifty author replies of 8 MB each: the chain stops once its replies pass
// the cap, long before it has gathered 400 MB.
TEST(SearchChain, TheWholeChainsRepliesAreCapped) {
  // Exactly as many links as the author limit allows, so it is the size cap that has to end this
  // chain and not the author count.
  std::vector<std::string> ids;
  for (int i = 0; i < kMaxAuthors; ++i) ids.push_back("DA" + std::to_string(10000000 + i));
  SearchChain chain(Input());
  chain.Start();
  ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, Full(ids)));
  // The name stands in both HDNG and AUTHKEY, so one reply comes to a little over 16 MB. The same
  // reply serves for all links: its ID is not compared with the one asked for.
  const std::string large = Reply({"Result-count:1"}, Author("DA1", std::string(8u << 20, 'n')));
  int authors = 0;
  while (step.send) {
    ++authors;
    step = chain.OnReply(large);
  }
  EXPECT_EQ(kChainTooLargeAnswer, step.answer);
  // The division gives the replies that fit under the cap, and the one added is the reply that
  // goes past it. If two and a half replies fitted, the third would end the chain.
  EXPECT_EQ(static_cast<int>(kMaxChainReplyBytes / large.size()) + 1, authors);
  // Bounds what the chain keeps in memory as well: both gathered texts together stay below three
  // times the cap.
  EXPECT_LT(chain.detailText().size() + chain.resultText().size(), 3 * kMaxChainReplyBytes);
}

TEST(SearchChain, PagingWithoutANextPositionGoesOnToTheFirstHit) {
  SearchChain chain(Input());
  chain.Start();
  // Without a next position there is nothing to page by, so the chain takes the briefs it has. The
  // ID asked for is read from the first of them, hence BA00000007.
  ChainStep step = chain.OnReply(Reply({"Result-count:2", "Number-of-records-returned:2"}, Briefs(7, 8)));
  ASSERT_TRUE(step.send) << step.answer;
  EXPECT_EQ("SEARCHID", chain.command());
  EXPECT_NE(std::string::npos, step.message.find("ID=\"BA00000007\""));
}

TEST(SearchChain, ServerThatNeverReachesTheHitCountIsStopped) {
  // Each page moves on by one record but the hit count is never reached.
  SearchChain chain(Input());
  chain.Start();
  ChainStep step = chain.OnReply(
      Reply({"Result-count:900000", "Number-of-records-returned:1", "Next-result-set-position:2"}, Brief(1)));
  // Starts at 1 for the search itself, whose reply gave position 2; the page replies therefore go
  // on from 3.
  int exchanges = 1;
  for (int pos = 3; step.send; ++pos) {
    // Counts the exchange and also ends the test if the chain should never stop by itself.
    ASSERT_LE(++exchanges, kMaxExchanges);
    step = chain.OnReply(Reply({"Next-result-set-position:" + std::to_string(pos)}, Brief(pos)));
  }
  EXPECT_EQ(kPagingAnswer, step.answer);
  // One search and kMaxPages page requests: the page limit ends this chain with the paging
  // failure.
  EXPECT_EQ(1 + kMaxPages, exchanges);

  // A page that names the same position again.
  SearchChain stuck(Input());
  stuck.Start();
  step = stuck.OnReply(
      Reply({"Result-count:45", "Number-of-records-returned:20", "Next-result-set-position:21"}, Briefs(1, 20)));
  ASSERT_TRUE(step.send);
  // The request asked for position 21 and the reply names 21 again, so the chain would ask for the
  // same page forever. It ends at once, although the reply brought new briefs.
  step = stuck.OnReply(Reply({"Next-result-set-position:21"}, Briefs(21, 40)));
  EXPECT_FALSE(step.send);
  EXPECT_EQ(kPagingAnswer, step.answer);
}

TEST(SearchChain, SearchIdWithSeveralHitsEnds) {
  // Two hits are normal for a SEARCH but a failure for a SEARCHID, whether the caller sent it or
  // the chain did after its search.
  for (const char* command : {"SEARCH", "SEARCHID"}) {
    SearchChain chain(Input(command));
    chain.Start();
    ChainStep step = chain.OnReply(Reply({"Result-count:2", "Number-of-records-returned:2"}, Briefs(1, 2)));
    if (std::string(command) == "SEARCH") {
      ASSERT_TRUE(step.send);   // the chain's own SEARCHID of the first hit
      step = chain.OnReply(Reply({"Result-count:2", "Number-of-records-returned:2"}, Briefs(1, 2)));
    }
    EXPECT_FALSE(step.send) << command;
    EXPECT_EQ(kIdNotUniqueAnswer, step.answer) << command;
  }
}

TEST(SearchChain, RecordWithEndlessAuthorLinksIsBounded) {
  std::vector<std::string> ids;
  // Five links more than the limit. The chain fetches kMaxAuthors authors and then fails; it does
  // not answer with a shortened list.
  for (int i = 0; i < kMaxAuthors + 5; ++i) ids.push_back("DA" + std::to_string(10000000 + i));
  SearchChain chain(Input());
  chain.Start();
  ChainStep step = chain.OnReply(Reply({"Result-count:1", "Number-of-records-returned:1"}, Full(ids)));
  int authors = 0;
  while (step.send) {
    ++authors;
    step = chain.OnReply(Reply({"Result-count:1"}, Author("DA1", "x")));
  }
  EXPECT_EQ(kMaxAuthors, authors);
  EXPECT_EQ(kTooManyAuthorsAnswer, step.answer);
}

// Random replies of every kind: the chain always ends, within its bound,
// with a marked answer.
TEST(SearchChain, RandomRepliesAlwaysEndWithAMarkedAnswer) {
  // A fixed seed gives the same replies on each run, so a failing round can be repeated.
  std::mt19937 random(20240607);
  // Labels, values and line ends are separate pieces, so chance can join them into a valid line
  // such as "Result-count:" + "21" + "\n", or into lines that are cut or run together. The NUL is
  // built by length because a plain literal would end before it.
  const std::vector<std::string> parts = {
      "Result-count:", "Number-of-records-returned:", "Next-result-set-position:", "_DBNAME_=BOOK", "ID=BA1",
      "ID=", "AID=DA1", "TRD=", "CATP/1.0 200 OK", "Server error", "-1", "0", "1", "2", "21", "45",
      "99999999999", "\n", "\r\n", "\r", "\x1E", std::string(1, '\0'), "\xB0", "KEY="};
  for (int round = 0; round < 3000; ++round) {
    // Rounds divisible by 3 start as SEARCHID, 1000 of the 3000, and the others as SEARCH.
    SearchChain chain(Input(round % 3 ? "SEARCH" : "SEARCHID"));
    ChainStep step = chain.Start();
    int exchanges = 1;
    while (step.send) {
      ASSERT_LE(exchanges, kMaxExchanges + 1);
      // The good head and status line let the random part reach the reading of labels and records;
      // without them a reply would fail at the status.
      std::string reply = "HTTP/1.1 200 OK\r\n\r\nX CATP/1.0 200 OK\n";
      int n = static_cast<int>(random() % 40);
      for (int i = 0; i < n; ++i) reply += parts[random() % parts.size()];
      step = chain.OnReply(reply);
      ++exchanges;
    }
    // $QRN$C= marks a result and $QRN$W= a failure; an answer with neither would leave the caller
    // unable to tell which it got.
    ASSERT_TRUE(step.answer.rfind("$QRN$C=", 0) == 0 || step.answer.rfind("$QRN$W=", 0) == 0) << step.answer;
  }
}

}  // namespace
}  // namespace nii
