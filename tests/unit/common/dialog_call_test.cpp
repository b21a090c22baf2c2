// The dialog plug-ins' calls as host and plug-in see them: each call's
// argument piece by piece, read back by the plug-in's side; pieces read at
// their places whatever follows; and the values the host checks for "◎".
#include "common/contracts/dialog_call.h"

#include <gtest/gtest.h>

#include "tests/support/gbk_print.h"

namespace {

using namespace contracts;

const ServerFrame kProject{"/app", "/tavrin/server.php", "127.0.0.1", "8080"};
const DialogLook kLook{2, "0"};

template <class Call>
void ExpectArgument(const Call& call, const std::string& argument) {
  EXPECT_GBK_EQ(argument, ToArgument(call));
  EXPECT_TRUE(FromArgument<Call>(argument) == call) << testing_support::Readable(argument);
}

TEST(DialogCall, EachCallsPiecesInTheirOrder) {
  const std::string frame = "/app◎/tavrin/server.php◎127.0.0.1◎8080◎";
  ExpectArgument(FolderCall{"/app", kLook}, "/app◎2◎0");
  ExpectArgument(CodedFieldCall{"/app", "  @a20010101", kLook}, "/app◎  @a20010101◎2◎0");
  ExpectArgument(VariableFieldCall{"/app", "200  @a书名", std::string(kAuthorList), kLook},
                 "/app◎200  @a书名◎Author◎2◎0");
  ExpectArgument(AddressBookCall{"/app", "0000007", "YCN", kLook}, "/app◎0000007◎YCN◎2◎0");
  ExpectArgument(MessageListCall{kProject, "0000007", kLook, ""}, frame + "0000007◎2◎0");
  ExpectArgument(SendMessageCall{kProject, "0000007", "王小明(某大学)", "YCN", kLook},
                 frame + "0000007◎王小明(某大学)◎YCN◎2◎0");
  ExpectArgument(AccountCall{kProject, "0000007", kLook}, frame + "0000007◎2◎0");
  ExpectArgument(SettingsCall{kProject, "0000007", "书库/阅览室", "YCN", kLook},
                 frame + "0000007◎书库/阅览室◎YCN◎2◎0");
}

TEST(DialogCall, PiecesAreReadAtTheirPlaces) {
  // Pieces after the call's own are never read; missing ones read empty.
  SettingsCall longer = FromArgument<SettingsCall>("/app◎/p◎h◎80◎0000007◎L◎YC◎3◎Y◎more◎pieces");
  EXPECT_EQ("YC", longer.userFlags);
  EXPECT_EQ((DialogLook{3, "Y"}), longer.look);
  AccountCall shorter = FromArgument<AccountCall>("/app◎/p");
  EXPECT_EQ((ServerFrame{"/app", "/p", "", ""}), shorter.project);
  EXPECT_EQ("", shorter.vekid);
  EXPECT_EQ((DialogLook{0, ""}), shorter.look);
  // The level is read as the layout files read theirs.
  EXPECT_EQ(1, FromArgument<FolderCall>("/app◎1x◎0").look.sizeLevel);
}

TEST(DialogCall, TheMessageListsReadThePieceAfterTheLook) {
  // The main program never sends it: the lists read it empty and pass an
  // empty sixth piece on to their requests.
  MessageListCall sent{kProject, "0000007", kLook, ""};
  EXPECT_EQ("", FromArgument<MessageListCall>(ToArgument(sent)).romateSixthPiece);
  MessageListCall withIt = FromArgument<MessageListCall>("/app◎/p◎h◎80◎0000007◎0◎Y◎YCN◎cut");
  EXPECT_EQ("YCN", withIt.romateSixthPiece);
  EXPECT_EQ((DialogLook{0, "Y"}), withIt.look);
}

TEST(DialogCall, TheHostChecksEveryValueButTheFolderForTheSeparator) {
  EXPECT_FALSE(ValueHoldsPieceSeparator(AddressBookCall{"/app◎", "0000007", "YCN", kLook}));
  EXPECT_TRUE(ValueHoldsPieceSeparator(AddressBookCall{"/app", "0000007", "Y◎N", kLook}));
  EXPECT_TRUE(ValueHoldsPieceSeparator(AccountCall{{"/app", "/p", "h◎", "80"}, "0000007", kLook}));
  EXPECT_TRUE(ValueHoldsPieceSeparator(CodedFieldCall{"/app", "a◎b", kLook}));
  // "啊" and a character of lead byte 0xF2: the bytes of "◎" straddle them.
  EXPECT_FALSE(ValueHoldsPieceSeparator(CodedFieldCall{"/app", "\xB0\xA1\xF2\xA1", kLook}));
}

}  // namespace
