#pragma once
// Owns one dlopen handle; typed look-up of symbols by name.
#include <dlfcn.h>

#include <string>
#include <utility>

namespace lx {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  enum class Residence { Unloadable, Resident };

  // Loads exactly the file at the path (never searched for by bare name). A resident library
  // stays mapped after its handle is closed: one that registers GLib types, or pulls in GTK,
  // must never be unmapped while the process runs.
  static SharedLibrary OpenByPath(const std::string& path, Residence residence) {
    SharedLibrary library;
    const int flags = RTLD_NOW | RTLD_LOCAL | (residence == Residence::Resident ? RTLD_NODELETE : 0);
    if (!path.empty() && path.front() == '/') library.handle_ = ::dlopen(path.c_str(), flags);
    return library;
  }
  SharedLibrary(SharedLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  SharedLibrary& operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary() { Reset(); }

  explicit operator bool() const { return handle_ != nullptr; }

  template <typename Function>
  Function* Symbol(const char* name) const {
    return handle_ ? reinterpret_cast<Function*>(::dlsym(handle_, name)) : nullptr;
  }

 private:
  void Reset() {
    if (handle_) ::dlclose(handle_);
    handle_ = nullptr;
  }
  void* handle_ = nullptr;
};

}  // namespace lx
