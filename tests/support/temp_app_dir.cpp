/*
 * Builds a throwaway application folder under the system's temporary directory, gives tests
 * byte-exact file access in it and deletes it at the end. The constructor makes a unique root,
 * puts the application folder at or inside it, copies in the built files on request, then adds the
 * standard subfolders and a link to Execute. Copy and link share one source, which an environment
 * variable can redirect.
 */
#include "tests/support/temp_app_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace stdfs = std::filesystem;

std::string BuiltAppDir() {
  if (const char* env = std::getenv("TAVRIN_APP_DIR"); env && *env) return env;
  return TAVRIN_APP_DIR_DEFAULT;
}

TempAppDir::TempAppDir(bool withDelivered, const std::string& folderName) {
  std::string pattern = (stdfs::temp_directory_path() / "tavrin-app-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  if (made == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = made;
  path_ = folderName.empty() ? root_ : root_ + "/" + folderName;
  stdfs::create_directories(path_);
  std::string built = BuiltAppDir();
  if (withDelivered && stdfs::exists(built)) {
    for (const auto& entry : stdfs::directory_iterator(built)) {
      std::string name = entry.path().filename().string();
      if (name == "Execute" || !entry.is_directory()) continue;
      stdfs::copy(entry.path(), stdfs::path(path_) / name, stdfs::copy_options::recursive);
    }
    for (const auto& entry : stdfs::directory_iterator(built))
      if (entry.is_regular_file() && entry.path().extension() != ".exe")
        stdfs::copy_file(entry.path(), stdfs::path(path_) / entry.path().filename());
  }
  // Folders the copy already brought are accepted as they are, so the loop serves both the filled
  // and the empty case.
  for (const char* sub : {"Control", "Config", "Storage", "User", "News", "Send", "Vers"})
    stdfs::create_directories(stdfs::path(path_) / sub);
  // Taking an error code keeps a link that can't be made from throwing; the folder then has no
  // Execute.
  std::error_code ec;
  stdfs::create_directory_symlink(stdfs::path(built) / "Execute", stdfs::path(path_) / "Execute", ec);
}

TempAppDir::~TempAppDir() {
  std::error_code ec;
  // remove_all deletes the Execute link itself without following it, so the built folder stays
  // whole.
  stdfs::remove_all(root_, ec);
}

void TempAppDir::Write(const std::string& relative, const std::string& bytes) const {
  stdfs::path p = stdfs::path(path_) / relative;
  stdfs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempAppDir::Read(const std::string& relative) const {
  std::ifstream in(stdfs::path(path_) / relative, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool TempAppDir::Exists(const std::string& relative) const {
  return stdfs::exists(stdfs::path(path_) / relative);
}

}  // namespace testing_support
