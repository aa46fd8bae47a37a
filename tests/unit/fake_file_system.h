#pragma once
// An in-memory file system and engine binder that write down every call, for the skin manager.
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/skin_engine_binder.h"

namespace lx::testing {

class FakeFileSystem final : public FileSystem {
 public:
  std::string directory = "/opt/lanxi";
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::map<std::string, std::uint32_t> attributes;
  bool writesFail = false;
  std::vector<std::string>& log;

  explicit FakeFileSystem(std::vector<std::string>& sharedLog) : log(sharedLog) {}

  std::string ProgramDirectory() override {
    log.push_back("ProgramDirectory");
    return directory;
  }
  bool FileExists(const std::string& path) override {
    log.push_back("FileExists " + path);
    return files.count(path) != 0;
  }
  void WriteWholeFile(const std::string& path, EmbeddedBytes bytes) override {
    log.push_back("WriteWholeFile " + path + " " + std::to_string(bytes.size));
    if (!writesFail) files[path].assign(bytes.data, bytes.data + bytes.size);
  }
  void SetFileAttributeValue(const std::string& path, std::uint32_t value) override {
    log.push_back("SetFileAttributeValue " + path + " " + std::to_string(value));
    if (files.count(path)) attributes[path] = value;
  }
  char Separator() const override { return '/'; }
};

// What the engine was handed, read during the call: the copy only lives until it returns.
struct EngineCall {
  const std::uint8_t* skin;
  std::int32_t count;
  std::vector<std::uint8_t> bytes;       // the count bytes at the pointer
  std::vector<std::uint8_t> storedForm;  // the 8 bytes before the pointer
  const char* text;
  std::int32_t a, b, c;
};

class RecordingEngine final : public SkinEngineBinder {
 public:
  std::vector<EngineCall> calls;
  std::vector<std::string>& log;

  explicit RecordingEngine(std::vector<std::string>& sharedLog) : log(sharedLog) {}

  void AttachRes(const std::uint8_t* skin, std::int32_t count, const char* text, std::int32_t a,
                 std::int32_t b, std::int32_t c) override {
    log.push_back("AttachRes " + std::to_string(count));
    EngineCall call{skin, count, {}, {}, text, a, b, c};
    if (skin) {
      call.bytes.assign(skin, skin + count);
      call.storedForm.assign(skin - 8, skin);
    }
    calls.push_back(std::move(call));
  }
};

}  // namespace lx::testing
