#include "common/contracts/dialog_call.h"

#include <vector>

#include "common/layout_files.h"
#include "common/pieces.h"

namespace contracts {

namespace {

// Each call's pieces in their order, once for every direction: a visitor
// is handed the members as the argument holds them.
template <class V>
void Visit(V& v, FolderCall& c) {
  v.Folder(c.appDir);
  v.Look(c.look);
}
template <class V>
void Visit(V& v, CodedFieldCall& c) {
  v.Folder(c.appDir);
  v.Value(c.fieldText);
  v.Look(c.look);
}
template <class V>
void Visit(V& v, VariableFieldCall& c) {
  v.Folder(c.appDir);
  v.Value(c.fieldText);
  v.Value(c.list);
  v.Look(c.look);
}
template <class V>
void Visit(V& v, AddressBookCall& c) {
  v.Folder(c.appDir);
  v.Value(c.vekid);
  v.Value(c.userFlags);
  v.Look(c.look);
}
template <class V>
void Visit(V& v, MessageListCall& c) {
  v.Frame(c.project);
  v.Value(c.vekid);
  v.Look(c.look);
  v.Trailing(c.romateSixthPiece);
}
template <class V>
void Visit(V& v, SendMessageCall& c) {
  v.Frame(c.project);
  v.Value(c.vekid);
  v.Value(c.sender);
  v.Value(c.userFlags);
  v.Look(c.look);
}
template <class V>
void Visit(V& v, AccountCall& c) {
  v.Frame(c.project);
  v.Value(c.vekid);
  v.Look(c.look);
}
template <class V>
void Visit(V& v, SettingsCall& c) {
  v.Frame(c.project);
  v.Value(c.vekid);
  v.Value(c.locations);
  v.Value(c.userFlags);
  v.Look(c.look);
}

struct Writer {
  std::vector<std::string> pieces;
  bool valueHoldsSeparator = false;

  void Folder(const std::string& s) { pieces.push_back(s); }
  void Value(const std::string& s) {
    if (common::FindAtBoundary(s, common::kPieceSep) != std::string::npos) valueHoldsSeparator = true;
    pieces.push_back(s);
  }
  void Frame(const ServerFrame& f) {
    Folder(f.appDir);
    Value(f.path);
    Value(f.host);
    Value(f.port);
  }
  void Look(const DialogLook& l) {
    pieces.push_back(std::to_string(l.sizeLevel));
    pieces.push_back(l.tooltips);
  }
  void Trailing(const std::string& s) {
    if (!s.empty()) Value(s);
  }
};

struct Counter {
  int pieces = 0;
  void Folder(const std::string&) { ++pieces; }
  void Value(const std::string&) { ++pieces; }
  void Frame(const ServerFrame&) { pieces += kFramePieces; }
  void Look(const DialogLook&) { pieces += 2; }
  void Trailing(const std::string&) { ++pieces; }
};

// Takes the pieces in order; the last one read is cut at "◎" like the rest.
struct Reader {
  std::vector<std::string> pieces;
  size_t next = 0;

  std::string Take() { return std::move(pieces[next++]); }
  void Folder(std::string& s) { s = Take(); }
  void Value(std::string& s) { s = Take(); }
  void Frame(ServerFrame& f) {
    f.appDir = Take();
    f.path = Take();
    f.host = Take();
    f.port = Take();
  }
  void Look(DialogLook& l) {
    l.sizeLevel = common::ReadLevel(Take());
    l.tooltips = Take();
  }
  void Trailing(std::string& s) { s = Take(); }
};

}  // namespace

template <class Call>
std::string ToArgument(const Call& call) {
  Call c = call;
  Writer w;
  Visit(w, c);
  return common::JoinPieces(w.pieces);
}

template <class Call>
Call FromArgument(std::string_view argument) {
  Call c;
  Counter count;
  Visit(count, c);
  Reader r{common::SplitArgument(argument, count.pieces)};
  Visit(r, c);
  return c;
}

template <class Call>
bool ValueHoldsPieceSeparator(const Call& call) {
  Call c = call;
  Writer w;
  Visit(w, c);
  return w.valueHoldsSeparator;
}

#define TAVRIN_DIALOG_CALL(Call)                                     \
  template std::string ToArgument<Call>(const Call&);                \
  template Call FromArgument<Call>(std::string_view);                \
  template bool ValueHoldsPieceSeparator<Call>(const Call&);
TAVRIN_DIALOG_CALL(FolderCall)
TAVRIN_DIALOG_CALL(CodedFieldCall)
TAVRIN_DIALOG_CALL(VariableFieldCall)
TAVRIN_DIALOG_CALL(AddressBookCall)
TAVRIN_DIALOG_CALL(MessageListCall)
TAVRIN_DIALOG_CALL(SendMessageCall)
TAVRIN_DIALOG_CALL(AccountCall)
TAVRIN_DIALOG_CALL(SettingsCall)
#undef TAVRIN_DIALOG_CALL

}  // namespace contracts
