// The stand-in NII server's own pieces: the fixture catalogue, the search
// expressions and the CATP answers.
#include <gtest/gtest.h>

#include <set>

#include "standins/nii-server/catalogue.h"
#include "standins/nii-server/catp_service.h"
#include "standins/nii-server/search_expression.h"
#include "tests/support/gbk_print.h"

namespace niistandin {
namespace {

// TAVRIN_SOURCE_DIR must be defined by the build, which lets the tests find the fixtures from
// whatever folder they run in.
const std::string kFixtures = std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/nii";

// Loaded once, by the first test that asks, and shared read-only after that. A load error is
// therefore reported in that first test alone; later ones work with whatever was loaded.
const Catalogue& Fixtures() {
  static const Catalogue catalogue = [] {
    std::string errors;
    Catalogue c = Catalogue::Load(kFixtures, &errors);
    EXPECT_EQ("", errors);
    return c;
  }();
  return catalogue;
}

TEST(NiiFixtures, BooksSerialsAndEveryLinkedAuthor) {
  // Lower bounds, so a book can be added here without a change; the service test below, however,
  // counts exactly eight Tokyo hits.
  EXPECT_GE(Fixtures().Database("BOOK").size(), 8u);
  EXPECT_GE(Fixtures().Database("SERIAL").size(), 4u);
  std::set<std::string> ids;
  for (const char* db : {"BOOK", "SERIAL", "NAME"}) {
    for (const Record& r : Fixtures().Database(db)) {
      EXPECT_EQ(10u, r.id.size()) << r.id;
      // One set spans all three databases because FindById takes an ID without naming a database;
      // a repeat would make its result ambiguous.
      EXPECT_TRUE(ids.insert(r.id).second) << "repeated ID " << r.id;
      EXPECT_EQ("_DBNAME_=" + std::string(db), r.lines.front());
      // Each link must lead to a record, and to one in NAME: an ID that happens to be a book's
      // fails too.
      for (const std::string& aid : r.Values("AID=")) {
        const Record* author = Fixtures().FindById(aid);
        ASSERT_NE(nullptr, author) << r.id << " links " << aid;
        EXPECT_EQ("NAME", author->database);
      }
      // Every group that opens closes again.
      int open = 0;
      // A line such as <HOLD> counts up and </HOLD> counts down. The check after each line catches
      // a group closed before it opens, which the final zero alone would miss.
      for (const std::string& line : r.lines) {
        if (line.size() > 2 && line[0] == '<' && line[1] != '/') ++open;
        if (line.size() > 2 && line[0] == '<' && line[1] == '/') --open;
        EXPECT_GE(open, 0) << r.id;
      }
      EXPECT_EQ(0, open) << r.id;
    }
  }
  const Record* book = Fixtures().FindById("BA40226613");
  ASSERT_NE(nullptr, book);
  // Three links for the three authors named in the TRD line.
  EXPECT_EQ(3u, book->Values("AID=").size());
  EXPECT_GBK_EQ("日本語の歴史 / 山口明穂, 鈴木英夫, 坂梨隆三著", book->First("TRD="));
}

// A joiner is stored with the term that follows it, so OR belongs to the third term and the first
// term carries Joiner::First.
TEST(NiiSearchExpression, ParsesTheEditorsForm) {
  std::string error;
  auto terms = ParseSearchExpression("TITLEKEY=\"日本\" AND AUTHKEY=\"山口\" OR ID=\"X\" AND-NOT YEARKEY=\"1997\"", &error);
  ASSERT_TRUE(terms) << error;
  ASSERT_EQ(4u, terms->size());
  EXPECT_EQ(Joiner::First, (*terms)[0].joiner);
  EXPECT_EQ(SearchKey::Author, (*terms)[1].key);
  EXPECT_EQ(Joiner::Or, (*terms)[2].joiner);
  EXPECT_EQ(Joiner::AndNot, (*terms)[3].joiner);
  EXPECT_GBK_EQ("日本", (*terms)[0].value);
  // In turn: nothing at all, a value without quotes, a quote left open, an unknown key, an unknown
  // joiner, and a joiner with no term after it.
  for (const char* bad : {"", "TITLEKEY=abc", "TITLEKEY=\"abc", "NOKEY=\"a\"", "TITLEKEY=\"a\" XOR ID=\"b\"",
                          "TITLEKEY=\"a\" AND"})
    EXPECT_FALSE(ParseSearchExpression(bad, &error)) << bad;
}

// The expected sets also fix what is folded and what is not: a lower-case x finds its ISBN, but
// hiragana does not find the katakana reading. AND-NOT takes away from what stands before it: the
// publisher alone gives two books, and removing the one by 川端 leaves BA51129031.
TEST(NiiSearchExpression, FindsTheFixturesByEveryKey) {
  struct Case {
    std::string expression;
    std::set<std::string> ids;
  } cases[] = {
      {"ISBNKEY=\"4-00-310101-4\"", {"BA33829470"}},
      {"ISBNKEY=\"406274869x\"", {"BA71820345"}},
      {"ISSNKEY=\"0385-4000\"", {"AN00005281"}},
      {"TITLEKEY=\"日本語の歴史\"", {"BA40226613"}},
      {"TITLEKEY=\"ゆきぐに\"", {}},
      {"TITLEKEY=\"ユキグニ\"", {"BA62004518"}},
      {"TITLEKEY=\"yukiguni\"", {"BA62004518"}},
      {"AUTHKEY=\"夏目漱石\"", {"BA33829470"}},
      {"PUBLKEY=\"新潮社\"", {"BA51129031", "BA62004518"}},
      {"PUBLKEY=\"新潮社\" AND-NOT AUTHKEY=\"川端\"", {"BA51129031"}},
      {"AUTHKEY=\"川端\" OR AUTHKEY=\"芥川\"", {"BA51129031", "BA62004518"}},
      {"PUBPKEY=\"東京\" AND YEARKEY=\"2004\"", {"BA71820345"}},
      {"ID=\"BB01762954\"", {"BB01762954"}},
  };
  for (const Case& c : cases) {
    // The error text is optional; a null pointer is accepted in its place.
    auto terms = ParseSearchExpression(c.expression, nullptr);
    ASSERT_TRUE(terms) << c.expression;
    std::set<std::string> found;
    // Both databases are searched for each case, so a book expression that also hits a serial
    // fails. Collecting into a set makes the record order irrelevant.
    for (const Record& r : Fixtures().Database("BOOK"))
      if (ExpressionMatches(*terms, r)) found.insert(r.id);
    for (const Record& r : Fixtures().Database("SERIAL"))
      if (ExpressionMatches(*terms, r)) found.insert(r.id);
    EXPECT_EQ(c.ids, found) << testing_support::Readable(c.expression);
  }
}

TEST(NiiSearchExpression, NeverMatchesInsideATwoByteCharacter) {
  // "\xB0\xA1" followed by "\xA1\xB0": the bytes A1 B0 stand across the two.
  EXPECT_FALSE(ContainsLoosely("\xB0\xA1\xA1\xB0", "\xA1\xA1"));
  // A1 B0 starts at offset 2, on a character boundary, and matches; A1 A1 starts at offset 1, half
  // in each character, and must not.
  EXPECT_TRUE(ContainsLoosely("\xB0\xA1\xA1\xB0", "\xA1\xB0"));
  // Case and the comma are ignored in Latin text.
  EXPECT_TRUE(ContainsLoosely("Natsume, Soseki", "natsume soseki"));
}

// One splitter serves the record files and the CATP messages: the records
// drop the empty lines, the messages keep them (the blank before the body).
TEST(NiiText, SplitLinesAndRecordLines) {
  using Lines = std::vector<std::string>;
  // An LF ends a line rather than separating two, so "a" and "a\n" both give one line and "\n"
  // gives one empty line. Unlike ReplyLines, the splitter keeps a last line that has no LF.
  struct Case {
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\n\r\nb\n", {"a", "", "", "b"}},
      {"\n", {""}},
      {"a\rb\n", {"a\rb"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.lines, SplitLines(c.text)) << testing_support::Readable(c.text);

  // The same record is parsed into twice, so the second call has to replace the database and ID
  // left by the first.
  Record record;
  std::string error;
  ASSERT_TRUE(ParseRecord("_DBNAME_=BOOK\r\n\r\nID=BA1\n\nTR=x\r\n", &record, &error)) << error;
  EXPECT_EQ((Lines{"_DBNAME_=BOOK", "ID=BA1", "TR=x"}), record.lines);
  // Blank lines in front of "_DBNAME_=" do not hide it.
  ASSERT_TRUE(ParseRecord("\r\n\n_DBNAME_=SERIAL\nID=AN1", &record, &error)) << error;
  EXPECT_EQ("SERIAL", record.database);
  EXPECT_EQ("AN1", record.id);
}

// Sends a search in the form BuildSearchRequest produces, with the length one above the
// expression's size. An empty handle leaves two blanks in the first line, which the service has to
// read as a missing handle and not as a shifted field.
std::string Search(CatpService& s, const std::string& handle, const std::string& db, const std::string& expr) {
  return s.Answer("SEARCH " + handle + " 999 CATP/1.0 000 REQUEST\r\nDatabase-names:" + db +
                  "\r\nSmall-set-element-set-names:9\r\nSmall-set-upper-bound:1\r\nLarge-set-lower-bound:200\r\n"
                  "Encoding:GBK\r\nContent-Length:" + std::to_string(expr.size() + 1) + "\n\n" + expr + "\r\n");
}

// One service runs through the whole test and the steps depend on each other: the handle comes
// from the login, RETRIEVE pages through the result of the last search, and the second insert is
// refused because of the first.
TEST(NiiCatpService, HandleSearchRetrieveAndInsert) {
  CatpOptions options;
  options.users["niiuser01"] = "Secr3t";
  options.libraries.insert("FA012345");
  // Small enough that a search with eight hits needs several pages.
  options.pageSize = 2;
  CatpService s(Fixtures(), options);
  EXPECT_NE(std::string::npos,
            s.Answer("GETHANDLE 0000000000 000 CATP/1.0 000 REQUEST\r\nAuthenticate:niiuser01,wrong\r\n"
                     "Content-Length:0\r\n").find("401"));
  std::string reply = s.Answer(
      "GETHANDLE 0000000000 000 CATP/1.0 000 REQUEST\r\nAuthenticate:niiuser01,Secr3t\r\nContent-Length:0\r\n");
  ASSERT_EQ(0u, reply.find("GETHANDLE "));
  // "GETHANDLE " is ten characters long, and the handle is the ten that follow.
  std::string h = reply.substr(10, 10);
  EXPECT_NE(std::string::npos, reply.find(" CATP/1.0 200 OK\n"));

  EXPECT_EQ("SEARCH /1.0 CATP/1.0 000 403 Invalid handle\n", Search(s, "", "BOOK", "ID=\"BA33829470\""));
  std::string one = Search(s, h, "BOOK", "TITLEKEY=\"日本語の歴史\"");
  EXPECT_NE(std::string::npos, one.find("\nResult-count:1\nNumber-of-records-returned:1\n"));
  // A single hit comes as the full record, author links included.
  EXPECT_NE(std::string::npos, one.find("\nAID=DA00644528\n"));
  EXPECT_NE(std::string::npos, one.find("\nTITLEKEY=日本語の歴史\n"));
  std::string many = Search(s, h, "BOOK", "PUBPKEY=\"東京\"");
  // Eight hits with two to a page: positions 1 and 2 are returned and the next page starts at 3.
  EXPECT_NE(std::string::npos, many.find("\nResult-count:8\nNumber-of-records-returned:2\nNext-result-set-position:3\n"));
  EXPECT_EQ(std::string::npos, many.find("\nAID="));   // briefs only
  // RETRIEVE names no expression, so this must follow the eight-hit search. From position 7 only 7
  // and 8 remain, though 20 are asked for, and the next position is 9, one past the end.
  std::string page = s.Answer("RETRIEVE " + h + " 999 CATP/1.0 000 REQUEST\r\nResult-set-start-position:7\r\n"
                              "Number-of-records-requested:20\r\nElement-set-names:1\r\nEncoding:GBK\r\n"
                              "Content-Length:0\n\n");
  EXPECT_NE(std::string::npos, page.find("\nNumber-of-records-returned:2\nNext-result-set-position:9\n"));

  // The length is the body's exact size, as in BuildInsertRequest.
  auto insert = [&](const std::string& fano, const std::string& bid) {
    std::string body = "FANO=" + fano + "\r\nLOC=总馆\r\nBID=" + bid + "\r\n<HOLD>\r\nVOL=\r\nCLN=I313\r\nRGTN=\r\n</HOLD>\r\n";
    return s.Answer("INSERT " + h + " 000 CATP/1.0 000 REQUEST\r\nDatabase-names:BHOLD\r\nReturned-edit-type:2\r\n"
                    "Encoding:JIS7\r\nContent-Length:" + std::to_string(body.size()) + "\n\n" + body);
  };
  EXPECT_NE(std::string::npos, insert("FA012345", "BA33829470").find("CATP/1.0 200 OK"));
  // The same library and book again. The text in brackets is the one CheckCatpStatus looks for
  // when it reports a duplicate holding.
  EXPECT_NE(std::string::npos, insert("FA012345", "BA33829470").find("(Record is already existent in DB)"));
  // FA999999 is not among the libraries given in the options.
  EXPECT_NE(std::string::npos, insert("FA999999", "BA33829470").find("(no permission for another library)"));
  // The book does not exist; only the absence of success is checked, not the wording of the
  // refusal.
  EXPECT_EQ(std::string::npos, insert("FA012345", "BA00000000").find("200 OK"));
}

}  // namespace
}  // namespace niistandin
