#include "platform/plugin/plugin.h"

#include <dlfcn.h>

#include <cstdlib>

#include "platform/fs/disk_names.h"
#include "platform/ui/ui.h"

namespace plugin {

namespace {
using ExportFn = char* (*)(const char*);

// dlerror clears its message when read, so this can be called only once per failure.
std::string LoadError() {
  const char* e = dlerror();
  return e ? e : "";
}
}  // namespace

std::string PluginPath(const std::string& appDir, const std::string& name) {
  std::string dir = appDir;
  // "/opt/app/" and "/opt/app" thus give the same path; only one trailing slash is dropped.
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir + "/Execute/" + name + ".dll";
}

std::unique_ptr<Library> Library::LoadPath(const std::string& path, std::string* detail) {
  // RTLD_LOCAL keeps each library's symbols to itself; RTLD_NOW finds a
  // missing symbol at load time instead of in the middle of a call.
  void* handle = dlopen(fs::ToDisk(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    if (detail) *detail = LoadError();
    return nullptr;
  }
  std::string name = path;
  auto slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  auto dot = name.rfind(".dll");
  if (dot != std::string::npos && dot + 4 == name.size()) name.resize(dot);
  return std::unique_ptr<Library>(new Library(handle, name));
}

std::unique_ptr<Library> Library::Load(const std::string& appDir, const std::string& name,
                                       std::string* detail) {
  auto lib = LoadPath(PluginPath(appDir, name), detail);
  // The name taken from the path is mostly this one: its export is known.
  if (lib && lib->name() != name) lib->SetName(name);
  return lib;
}

void Library::SetName(std::string name) {
  name_ = std::move(name);
  dialog_ = dlsym(handle_, (name_ + "Dialog").c_str());
}

Library::~Library() {
  // Must come before dlclose: pending events may still need code that unloading removes.
  ui::FlushPending();
  dlclose(handle_);
}

bool Library::HasExport(const std::string& exportName) const {
  return dlsym(handle_, exportName.c_str()) != nullptr;
}

namespace {
CallResult CallExport(void* fn, const std::string& argument) {
  CallResult result;
  char* answer = reinterpret_cast<ExportFn>(fn)(argument.c_str());
  if (answer != nullptr) {
    result.answer = answer;
    std::free(answer);
  }
  return result;
}
}  // namespace

CallResult Library::Call(const std::string& exportName, const std::string& argument) const {
  dlerror();
  void* fn = dlsym(handle_, exportName.c_str());
  if (fn == nullptr) {
    CallResult result;
    result.status = Status::NoExport;
    result.detail = LoadError();
    return result;
  }
  return CallExport(fn, argument);
}

CallResult Library::CallDialog(const std::string& argument) const {
  if (dialog_ != nullptr) return CallExport(dialog_, argument);
  return Call(name_ + "Dialog", argument);
}

CallResult CallPlugin(const std::string& appDir, const std::string& name,
                      const std::string& argument) {
  std::string detail;
  auto lib = Library::Load(appDir, name, &detail);
  if (!lib) {
    CallResult r;
    r.status = Status::NotLoadable;
    r.detail = detail;
    return r;
  }
  return lib->CallDialog(argument);
}

}  // namespace plugin
