// project-server-seed: fills the stand-in's tables.
//   project-server-seed --data DIR [--raw] COMMAND ...
// Texts on the command line are UTF-8 and stored as GBK (a character without
// a GBK form is refused); --raw stores the bytes as given.
//   user NAME CONTENT                 an account row (CONTENT: 15 fields joined by 〓)
//   notice VEKID TEXT                 a notice "WARN=" + TEXT to one account
//   message RECEIVER SENDER TEXT      a waiting message (each line of TEXT ended by RS)
//   stamp File|User [STAMP]           sets a version stamp (default: now, %Y%m%d%H%M%S)
//   insert TABLE COLUMN=VALUE ...     any row of any table
//   keygen PUBLIC_FILE SECRET_FILE    a new Ed25519 key pair, hex, one line each
//   file PATH --name NAME --key SECRET_FILE [--folder F] [--stamp S] [--piece-bytes N]
//       a program file: head row NAME-0000 with folder〓stamp〓pieces〓signature
//       and pieces NAME-0001... in the two-letter code; the signature is made
//       over folder, LF, name, LF and the file's bytes. Replaces an older copy.
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/secret/secret.h"
#include "platform/text/gbk.h"
#include "platform/text/gbk_chars.h"
#include "common/contracts/program_files.h"
#include "standins/project-server/store.h"

namespace {

bool gRaw = false;

int Fail(const std::string& what) {
  std::fprintf(stderr, "project-server-seed: %s\n", what.c_str());
  return 1;
}

bool Text(const std::string& utf8, std::string* out) {
  if (gRaw) {
    *out = utf8;
    return true;
  }
  auto gbk = text::Utf8ToGbk(utf8);
  if (!gbk) return false;
  *out = *gbk;
  return true;
}

std::string Stamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return text;
}

bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// A message's content as the send dialog stores it: each line (LF or CR LF
// ended; a final line end adds no empty line) followed by RS.
std::string MessageContent(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  std::string content;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    content += line;
    content += text::kRS;
    if (end == std::string::npos) return content;
    start = end + 1;
  }
}

int Check(const standin::StoreAnswer& answer) {
  if (answer.ok) return 0;
  return Fail(text::GbkToUtf8(answer.error));
}

int SeedFile(standin::Store& store, const std::vector<std::string>& args) {
  if (args.empty()) return Fail("file: PATH missing");
  std::string path = args[0], name, folder, stamp, keyFile;
  size_t pieceBytes = requests::kProgramFilePieceBytes;
  for (size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Fail("file: option without value");
    const std::string& option = args[i];
    const std::string& value = args[i + 1];
    if (option == "--name") name = value;
    else if (option == "--folder") folder = value;
    else if (option == "--stamp") stamp = value;
    else if (option == "--key") keyFile = value;
    else if (option == "--piece-bytes") pieceBytes = std::stoul(value);
    else return Fail("file: unknown option " + option);
  }
  if (name.empty() || keyFile.empty()) return Fail("file: --name and --key are needed");
  std::string bytes, secretHex;
  if (!ReadFile(path, &bytes)) return Fail("cannot read " + path);
  if (!ReadFile(keyFile, &secretHex)) return Fail("cannot read " + keyFile);
  if (stamp.empty()) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Fail("cannot stat " + path);
    stamp = Stamp(info.st_mtime);
  }
  std::string gbkName, gbkFolder;
  if (!Text(name, &gbkName) || !Text(folder, &gbkFolder)) return Fail("name or folder has no GBK form");
  auto signature = secret::Sign(FirstLine(secretHex), requests::SignedFileData(gbkFolder, gbkName, stamp, bytes));
  if (!signature) return Fail("the secret key cannot sign");

  std::vector<std::string> pieces = requests::SplitProgramFile(bytes, pieceBytes);
  if (int rc = Check(store.RemoveProgramFile(gbkName))) return rc;
  requests::ProgramFileHead head{gbkName, gbkFolder, stamp, static_cast<int>(pieces.size()), *signature};
  if (int rc = Check(store.Insert("TavrinFile", {{"fname", requests::ProgramFilePieceName(gbkName, 0)},
                                                 {"content", requests::FormatProgramFileHead(head)}})))
    return rc;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (int rc = Check(store.Insert("TavrinFile", {{"fname", requests::ProgramFilePieceName(gbkName, int(i) + 1)},
                                                   {"content", pieces[i]}})))
      return rc;
  std::printf("%s: %zu bytes in %zu pieces\n", name.c_str(), bytes.size(), pieces.size());
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: project-server-seed --data DIR [--raw] user NAME CONTENT | notice VEKID TEXT |\n"
               "       message RECEIVER SENDER TEXT |\n"
               "       stamp File|User [STAMP] | insert TABLE COLUMN=VALUE... | keygen PUBLIC SECRET |\n"
               "       file PATH --name NAME --key SECRET [--folder F] [--stamp S] [--piece-bytes N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data;
  int i = 1;
  for (; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) data = argv[++i];
    else if (arg == "--raw") gRaw = true;
    else break;
  }
  if (i >= argc) return Usage();
  std::string command = argv[i++];
  std::vector<std::string> args(argv + i, argv + argc);

  if (command == "keygen") {
    if (args.size() != 2) return Usage();
    secret::KeyPair pair = secret::NewSigningKeyPair();
    std::ofstream(args[0]) << pair.publicKeyHex << "\n";
    std::ofstream secretOut(args[1]);
    secretOut << pair.secretKeyHex << "\n";
    ::chmod(args[1].c_str(), 0600);
    return 0;
  }
  if (data.empty()) return Usage();
  std::string error;
  auto store = standin::Store::Open(data + "/project.sqlite", &error);
  if (!store) return Fail("cannot open the tables: " + error);

  std::vector<std::string> gbk(args.size());
  if (command != "file")
    for (size_t k = 0; k < args.size(); ++k)
      if (!Text(args[k], &gbk[k])) return Fail("argument " + std::to_string(k + 1) + " has no GBK form");

  if (command == "user" && args.size() == 2)
    return Check(store->Insert("TavrinUser", {{"username", gbk[0]}, {"content", gbk[1]}}));
  if (command == "notice" && args.size() == 2)
    return Check(store->Insert("TavrinWarn", {{"vekid", gbk[0]}, {"content", "WARN=" + gbk[1]}}));
  if (command == "message" && args.size() == 3)
    return Check(store->Insert("TavrinNews", {{"vekid", gbk[0]}, {"vekids", gbk[1]}, {"content", MessageContent(gbk[2])}}));
  if (command == "stamp" && (args.size() == 1 || args.size() == 2))
    return Check(store->PutStamp(gbk[0], args.size() == 2 ? gbk[1] : Stamp(std::time(nullptr))));
  if (command == "insert" && args.size() >= 2) {
    std::vector<std::pair<std::string, std::string>> values;
    for (size_t k = 1; k < gbk.size(); ++k) {
      size_t eq = gbk[k].find('=');
      if (eq == std::string::npos) return Usage();
      values.emplace_back(gbk[k].substr(0, eq), gbk[k].substr(eq + 1));
    }
    return Check(store->Insert(gbk[0], values));
  }
  if (command == "file") return SeedFile(*store, args);
  return Usage();
}
