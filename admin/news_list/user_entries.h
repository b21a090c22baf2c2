// The other cataloguers as the local user files list them: the address list
// of the message dialogs, the receivers of a message and the address book.
#pragma once

#include <string>
#include <vector>

namespace news {

struct UserEntry {
  std::string vekid, name, unit, address, telephone, email;
  char type = '\0';   // user type, UserFlags position 0
};

enum class RowLine { First, LastNonEmpty };

// Every User/User*.txt file that gives a row with an account id, in file-name
// order; passwords are never opened. Files that cannot be read, do not
// decode to a row or name no valid account id are passed over.
std::vector<UserEntry> ReadUserEntries(const std::string& appDir, RowLine line);

// Whom a user of ownType may see: an S user everyone, any other user those of
// its own type and the S users.
bool VisibleTo(char ownType, char entryType);

}  // namespace news
