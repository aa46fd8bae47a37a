#pragma once
// The four file operations the skin manager uses, and nothing else of the disk.
#include <cstdint>
#include <string>

#include "platform/embedded_bytes.h"

namespace lx {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The directory that holds the program's executable, without a trailing separator.
  virtual std::string ProgramDirectory() = 0;
  // True when a file is present at the path, hidden or not.
  virtual bool FileExists(const std::string& path) = 0;
  // Creates the file holding exactly the bytes. A write that fails partway leaves no file.
  virtual void WriteWholeFile(const std::string& path, EmbeddedBytes bytes) = 0;
  // Sets the file's attribute value in the DOS encoding (2: hidden).
  virtual void SetFileAttributeValue(const std::string& path, std::uint32_t value) = 0;
  // The separator between a directory and a name on this platform.
  virtual char Separator() const = 0;
};

}  // namespace lx
