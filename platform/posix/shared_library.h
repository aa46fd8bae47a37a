#pragma once
// Owns one dlopen handle; typed look-up of symbols by name.
#include <dlfcn.h>

#include <string>
#include <utility>

namespace lx {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  // Loads exactly the file at the path (never searched for by bare name).
  static SharedLibrary OpenByPath(const std::string& path) {
    SharedLibrary library;
    if (!path.empty() && path.front() == '/') library.handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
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
