// Every project-server body, against the texts the server expects, and the
// form encoding of the values.
#include <gtest/gtest.h>

#include "common/contracts/romate_call.h"
#include "common/contracts/form_bodies.h"
#include "common/contracts/form_encoding.h"
#include "tests/support/gbk_print.h"

namespace {


// One request body with the exact text it must equal. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits.
struct BodyCase {
  const char* name;
  // Built while the parameter list is made, before a test body runs.
  std::string body;
  std::string expected;
};

class Catalogue : public testing::TestWithParam<BodyCase> {};

// Compares whole texts, so the order of the fields counts as much as their values.
TEST_P(Catalogue, BodyIsExact) { EXPECT_GBK_EQ(GetParam().expected, GetParam().body); }

using namespace requests;

// Unused ntagb and ntagc fields are sent empty, not left out. Piece 12 of a file is asked for as
// "Tavrin.dll-0012", padded to four digits, while the heads are found with the pattern "*-0000".
// Take care with argument order: UpdateSettings takes the content first and the user second,
// InsertSettings the other way round, and RenameUser takes the new name before the old.
// SavedRecord expects GBK bytes, 〓 as %A1%FE, so these literals need a GBK execution charset.
INSTANTIATE_TEST_SUITE_P(
    Bodies, Catalogue,
    testing::Values(
        BodyCase{"Login", SelectUserContent("wang li"),
                 "ways=SELECT&table=TavrinUser&ntaga=content&ntagb=&ntagc=&iftagn=username&iftagc=wang+li&begini=0&limiti=20"},
        BodyCase{"CountUsers", CountUsers(), "ways=NUMBER&table=TavrinUser"},
        BodyCase{"BrowseUsers", BrowseUsers(60),
                 "ways=BROWSE&table=TavrinUser&ntaga=username&ntagb=content&ntagc=writetime&begini=60&limiti=30"},
        BodyCase{"UpdateUserContent", UpdateUserContent("a&b", "u1"),
                 "ways=UPDATE&table=TavrinUser&setname=content&setvalue=a%26b&ifname=username&ifvalue=u1"},
        BodyCase{"RenameUser", RenameUser("new", "old"),
                 "ways=UPDATE&table=TavrinUser&setname=username&setvalue=new&ifname=username&ifvalue=old"},
        BodyCase{"SelectUserRow", SelectUserRow("u1"),
                 "ways=SELECT&table=TavrinUser&ntaga=username&ntagb=content&ntagc=writetime&iftagn=username&iftagc=u1&begini=0&limiti=1"},
        BodyCase{"FileStamp", SelectFileStamp(),
                 "ways=SELECT&table=TavrinVers&ntaga=content&ntagb=&ntagc=&iftagn=type&iftagc=File&begini=0&limiti=20"},
        BodyCase{"UserStamp", SelectUserStamp(),
                 "ways=SELECT&table=TavrinVers&ntaga=content&ntagb=&ntagc=&iftagn=type&iftagc=User&begini=0&limiti=20"},
        BodyCase{"UpdateUserStamp", UpdateUserStamp("20240102030405"),
                 "ways=UPDATE&table=TavrinVers&setname=content&setvalue=20240102030405&ifname=type&ifvalue=User"},
        BodyCase{"FileHeads", SelectFileHeads(),
                 "ways=SELECT&table=TavrinFile&ntaga=fname&ntagb=content&ntagc=&iftagn=fname&iftagc=*-0000&begini=0&limiti=5000"},
        BodyCase{"FilePiece", SelectFilePiece("Tavrin.dll", 12),
                 "ways=SELECT&table=TavrinFile&ntaga=content&ntagb=&ntagc=&iftagn=fname&iftagc=Tavrin.dll-0012&begini=0&limiti=1"},
        BodyCase{"InsertLogin", InsertLogin("A000001", "20240102030405"),
                 "ways=INSERT&table=TavrinLogin&taga=vekid&vala=A000001&tagb=clienttime&valb=20240102030405"},
        BodyCase{"SelectNotice", SelectNotice("A000001"),
                 "ways=SELECT&table=TavrinWarn&ntaga=content&ntagb=&ntagc=&iftagn=vekid&iftagc=A000001&begini=0&limiti=10"},
        BodyCase{"UpdateNotice", UpdateNotice("READ=hi", "A000001"),
                 "ways=UPDATE&table=TavrinWarn&setname=content&setvalue=READ%3Dhi&ifname=vekid&ifvalue=A000001"},
        BodyCase{"WaitingMessage", SelectWaitingMessage("A000001"),
                 "ways=SELECT&table=TavrinNews&ntaga=id&ntagb=&ntagc=&iftagn=vekid&iftagc=A000001&begini=0&limiti=1"},
        BodyCase{"ReceivedIds", SelectReceivedMessageIds("A000001"),
                 "ways=SELECT&table=TavrinNews&ntaga=id&ntagb=&ntagc=&iftagn=vekid&iftagc=A000001&begini=0&limiti=200"},
        BodyCase{"ReceivedMessage", SelectReceivedMessage("17"),
                 "ways=SELECT&table=TavrinNews&ntaga=vekids&ntagb=content&ntagc=writetime&iftagn=id&iftagc=17&begini=0&limiti=200"},
        BodyCase{"SentIds", SelectSentMessageIds("A000001"),
                 "ways=SELECT&table=TavrinNews&ntaga=id&ntagb=&ntagc=&iftagn=vekids&iftagc=A000001&begini=0&limiti=200"},
        BodyCase{"SentMessage", SelectSentMessage("17"),
                 "ways=SELECT&table=TavrinNews&ntaga=vekid&ntagb=content&ntagc=writetime&iftagn=id&iftagc=17&begini=0&limiti=200"},
        BodyCase{"DeleteMessage", DeleteMessage("17"), "ways=DELETE&table=TavrinNews&ifname=id&ifvalue=17"},
        BodyCase{"InsertMessage", InsertMessage("A000002", "A000001", "l1\x1El2"),
                 "ways=INSERT&table=TavrinNews&taga=vekid&vala=A000002&tagb=vekids&valb=A000001&tagc=content&valc=l1%1El2"},
        BodyCase{"SavedRecord", InsertSavedRecord("A000001", std::string("题名〓ISO")),
                 "ways=INSERT&table=TavrinNiiID&taga=vekid&vala=A000001&tagb=content&valb=%CC%E2%C3%FB%A1%FEISO"},
        BodyCase{"SelectSettings", SelectSettings("A000001"),
                 "ways=SELECT&table=TavrinSystem&ntaga=content&ntagb=&ntagc=&iftagn=vekid&iftagc=A000001&begini=0&limiti=20"},
        BodyCase{"UpdateSettings", UpdateSettings("a=1\x1E", "A000001"),
                 "ways=UPDATE&table=TavrinSystem&setname=content&setvalue=a%3D1%1E&ifname=vekid&ifvalue=A000001"},
        BodyCase{"InsertSettings", InsertSettings("A000001", "x"),
                 "ways=INSERT&table=TavrinSystem&taga=vekid&vala=A000001&tagb=content&valb=x"}),
    [](const testing::TestParamInfo<BodyCase>& info) { return info.param.name; });

// Letters, digits and the four signs * - . _ pass unchanged, and a space becomes "+". The rest
// turns into a percent sign and two upper-case hex digits, "~" included, which URL encoders often
// keep.
TEST(FormEncode, EncodesEveryByteOutsideTheKeptSet) {
  // Encoding works on bytes, not characters: in the pair B0 40 the second byte equals "@" and is
  // still written as %40.
  const std::pair<std::string, std::string> cases[] = {
      {"aZ09*-._", "aZ09*-._"},
      {"a b", "a+b"},
      {"&=%+", "%26%3D%25%2B"},
      {"\xA1\xFE", "%A1%FE"},            // 〓
      {"\x1E\n\r", "%1E%0A%0D"},
      {"\xB0\x40", "%B0%40"},            // a GBK character whose trail byte is "@"
      {"/?#~", "%2F%3F%23%7E"},
      {"", ""},
  };
  for (const auto& [plain, encoded] : cases) EXPECT_EQ(encoded, FormEncode(plain)) << plain;
}

// A space travels as "+" and a real plus as "%2B", so decoding can tell them apart; the round trip
// would fail if either rule were missing on one side.
TEST(FormDecode, ReversesEncodeForEveryByte) {
  std::string all;
  // The counter is an int because an unsigned char would wrap to 0 after 255 and never end the
  // loop. The NUL at the front stays, as std::string goes by length.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(all, FormDecode(FormEncode(all)));
}

// A percent sign is decoded only with two hex digits behind it. Here it has none, then a G, then a
// single digit, and the text comes back unchanged.
TEST(FormDecode, KeepsAStrayPercent) {
  EXPECT_EQ("100%", FormDecode("100%"));
  EXPECT_EQ("%G1x", FormDecode("%G1x"));
  EXPECT_EQ("%4", FormDecode("%4"));
}

TEST(ParseForm, KeepsOrderEmptyValuesAndDecodes) {
  // The text must be split at "&" and "=" before its values are decoded. Decoding first would turn
  // a%26b%3Dc into a&b=c and break that one field in two.
  FormFields form = ParseForm("ways=SELECT&ntagb=&iftagc=a%26b%3Dc&flag");
  // Stops the test on a wrong count, since the lines below index up to form[3].
  ASSERT_EQ(4u, form.size());
  EXPECT_EQ("ways", form[0].first);
  EXPECT_EQ("", form[1].second);
  EXPECT_EQ("a&b=c", form[2].second);
  // A piece without "=" still counts as a field, with the whole piece as its name.
  EXPECT_EQ("flag", form[3].first);
  EXPECT_EQ("a&b=c", FormValue(form, "iftagc").value());
  // An absent name gives an empty optional and not an empty string.
  EXPECT_FALSE(FormValue(form, "absent").has_value());
}

// Four address parts and the body, joined by four ◎ signs. The body comes last and goes in as it
// is, with its own "&" and "=" not encoded again.
TEST(RomateArgument, JoinsFivePieces) {
  EXPECT_GBK_EQ(std::string("/d◎/q.php◎127.0.0.1◎80◎ways=NUMBER&table=TavrinUser"),
                contracts::RomateArgument({"/d", "/q.php", "127.0.0.1", "80"}, CountUsers()));
}

}  // namespace
