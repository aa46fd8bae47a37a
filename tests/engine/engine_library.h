#pragma once
// The built engine, loaded as the program loads it: dlopen by full path, SkinH_AttachRes bound
// by name.
#include <cstdint>
#include <string>
#include <vector>

namespace lx::engine::test {

using AttachResFn = int (*)(const unsigned char*, int, const char*, int, int, int);

class EngineLibrary {
 public:
  EngineLibrary();  // LX_SKIN_ENGINE_LIBRARY
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;
  ~EngineLibrary();

  bool loaded() const { return attach_ != nullptr; }
  const std::string& error() const { return error_; }

  // As the program calls it: the bytes in a fresh buffer of their own that is freed as soon
  // as the call returns, an empty text and three zeros.
  int Attach(const std::vector<std::uint8_t>& skin) const;
  // The raw call, for arguments the program never makes.
  int AttachRaw(const unsigned char* skin, int count) const;

 private:
  void* handle_ = nullptr;
  AttachResFn attach_ = nullptr;
  std::string error_;
};

// A call the engine must refuse, and the result it must give.
struct RefusedCall {
  std::string what;
  std::vector<std::uint8_t> bytes;
  bool null_pointer = false;
  int count = 0;
  int expected = 0;
};

// Truncated, padded, spoiled and nonsense skin files and arguments, from carried skin 12.
std::vector<RefusedCall> RefusedCalls();

int Call(const EngineLibrary& engine, const RefusedCall& call);

}  // namespace lx::engine::test
