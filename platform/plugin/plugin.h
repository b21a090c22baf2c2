// Loading a plug-in library by absolute path, resolving its one export and
// calling it with one text. The C form of the export is seen only here.
#pragma once

#include <memory>
#include <string>

namespace plugin {

enum class Status {
  Ok,
  NotLoadable,   // the library file is missing or cannot be loaded
  NoExport,      // loaded, but the export is not there
};

struct CallResult {
  Status status = Status::Ok;
  std::string answer;   // the plug-in's answer when status is Ok
  std::string detail;   // the loader's own reason otherwise (never shown to the user)
};

// A loaded library; freed when the object goes (after the UI layer has
// finished pending events, so no window of the library outlives it).
class Library {
 public:
  // Loads "<appDir>/Execute/<name>.dll".
  static std::unique_ptr<Library> Load(const std::string& appDir, const std::string& name,
                                       std::string* detail = nullptr);
  // Loads a library by absolute path.
  static std::unique_ptr<Library> LoadPath(const std::string& path, std::string* detail = nullptr);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  bool HasExport(const std::string& exportName) const;
  // Calls "<exportName>" with the argument; NoExport when it is missing.
  CallResult Call(const std::string& exportName, const std::string& argument) const;
  // Calls the library's own export "<name>Dialog".
  CallResult CallDialog(const std::string& argument) const;
  const std::string& name() const { return name_; }

 private:
  Library(void* handle, std::string name) : handle_(handle) { SetName(std::move(name)); }
  // The name, and its dialog export looked up once: a batch calls it for
  // every record.
  void SetName(std::string name);
  void* handle_;
  std::string name_;
  void* dialog_ = nullptr;
};

// Load, call "<name>Dialog" once and free: the common call site.
CallResult CallPlugin(const std::string& appDir, const std::string& name,
                      const std::string& argument);

// "<appDir>/Execute/<name>.dll"
std::string PluginPath(const std::string& appDir, const std::string& name);

}  // namespace plugin
