#include "platform/posix/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace lx {
namespace {

// Closes a descriptor and, unless released, removes the temporary file it was opened for.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string pattern) : name_(pattern.begin(), pattern.end()) {
    name_.push_back('\0');
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (fd_ >= 0 || closed_) ::unlink(name_.data());
  }

  int fd() const { return fd_; }
  const char* name() const { return name_.data(); }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    closed_ = true;
    return ::close(fd) == 0;
  }

 private:
  std::vector<char> name_;
  int fd_ = -1;
  bool closed_ = false;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string PosixFileSystem::ProgramDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) {
      std::string path(buffer.data(), static_cast<std::size_t>(n));
      const std::size_t slash = path.rfind('/');
      // "/prog" lies in the root, whose text without a trailing separator is empty.
      return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool PosixFileSystem::FileExists(const std::string& path) {
  // Anything standing at the path counts, a link that leads nowhere included: the write would
  // not replace it either.
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void PosixFileSystem::WriteWholeFile(const std::string& path, EmbeddedBytes bytes) {
  TemporaryFile temp(path + ".XXXXXX");
  if (temp.fd() < 0) return;
  if (!WriteAll(temp.fd(), bytes.data, bytes.size)) return;
  if (::fchmod(temp.fd(), 0644) != 0 || ::fsync(temp.fd()) != 0) return;
  if (!temp.Close()) return;
  // Neither way of putting it in place replaces a file that appeared at the path meanwhile; the
  // temporary name goes away with `temp` either way. File systems without hard links (FAT,
  // exFAT, some FUSE ones) refuse link(), and may still rename without replacing.
  if (::link(temp.name(), path.c_str()) == 0) return;
  if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS)
    ::renameat2(AT_FDCWD, temp.name(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
}

void PosixFileSystem::SetFileAttributeValue(const std::string& path, std::uint32_t value) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(value));
  ::setxattr(path.c_str(), kDosAttributeName, text, static_cast<std::size_t>(n), 0);
}

}  // namespace lx
