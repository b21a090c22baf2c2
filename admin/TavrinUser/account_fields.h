// The account's content and the rules of the personal account dialog,
// apart from the dialog: the 15 content fields, the checks of the account
// name and password, the texts a row field cannot hold, and the content
// sent on a save.
#pragma once

#include <string>
#include <vector>

namespace account {

// Indexes of the 15 content fields (a UserRow holds them at index + 1).
enum ContentField {
  kPassword = 0, kNiiCode, kNiiUser, kNiiPassword, kUserFlags, kCreated, kStopDate, kLocations,
  kDisplayName, kUnitFullName, kUnitShortName, kAddress, kTelephone, kEmail, kVekid, kContentFields,
};

using Content = std::vector<std::string>;   // kContentFields texts

// Joined by "〓", as the server's column content holds them.
std::string JoinContent(const Content& content);
// Fields 1 to 15 of a UserRow.
Content ContentOfRow(const std::string& row);

// The message of the first failing check, or empty when the name may be used.
std::string CheckAccountName(const std::string& name);
std::string CheckPassword(const std::string& password, const std::string& repeat);

// The fields the dialog lets the user change.
const std::vector<ContentField>& EditableFields();
// The caption of an editable field as its label shows it.
std::string FieldCaption(ContentField field);
// False for a text that would break the row: "〓" shifts every later field,
// "_ERROR_WARN_=" makes every read of the row look like a failed request.
bool FitsRowField(const std::string& text);

// What is sent: the server's content with only those editable fields put
// in that the user changed from what the dialog read.
Content MergeChanges(const Content& server, const Content& read, const Content& edited);

}  // namespace account
