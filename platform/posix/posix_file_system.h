#pragma once
// The skin manager's file operations on a POSIX system.
//
// Platform-specific: the DOS hidden attribute has no POSIX counterpart; it is kept as the
// extended attribute user.DOSATTRIB holding "0x2", the convention Samba and Wine use.
#include "platform/file_system.h"

namespace lx {

class PosixFileSystem final : public FileSystem {
 public:
  std::string ProgramDirectory() override;
  bool FileExists(const std::string& path) override;
  // Writes into a temporary file in the same directory and links it into place only when every
  // byte is on disk, so a write that stops partway never leaves a file at the path.
  void WriteWholeFile(const std::string& path, EmbeddedBytes bytes) override;
  void SetFileAttributeValue(const std::string& path, std::uint32_t value) override;
  char Separator() const override { return '/'; }
};

inline constexpr const char* kDosAttributeName = "user.DOSATTRIB";

}  // namespace lx
