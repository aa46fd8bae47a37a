#include "skins/skin_manager.h"

#include <cstring>
#include <memory>

namespace lx {
namespace {

// The engine is handed this text; it lives as long as the program.
constexpr char kEmptyText[] = "";

// A skin handed to the engine is a fresh copy in the stored form of carried bytes: the 32-bit
// word 1, the 32-bit count, then the bytes. The engine gets the address just past the two words.
class SkinCopy {
 public:
  explicit SkinCopy(EmbeddedBytes skin)
      : count_(static_cast<std::uint32_t>(skin.size)),
        buffer_(std::make_unique<std::uint8_t[]>(skin.size + kHeaderBytes)) {
    const std::uint32_t one = 1;
    std::memcpy(buffer_.get(), &one, sizeof one);
    std::memcpy(buffer_.get() + sizeof one, &count_, sizeof count_);
    if (skin.size != 0) std::memcpy(buffer_.get() + kHeaderBytes, skin.data, skin.size);
  }

  const std::uint8_t* bytes() const { return buffer_.get() + kHeaderBytes; }
  std::int32_t count() const { return static_cast<std::int32_t>(count_); }

 private:
  static constexpr std::size_t kHeaderBytes = 8;
  std::uint32_t count_;
  std::unique_ptr<std::uint8_t[]> buffer_;
};

}  // namespace

std::string SkinEngineLibraryPath(const FileSystem& fs, const std::string& directory) {
  std::string path;
  path.reserve(directory.size() + 1 + std::strlen(kSkinEngineLibraryName));
  path += directory;
  path += fs.Separator();
  path += kSkinEngineLibraryName;
  return path;
}

std::string SkinManager::FreshLibraryPath() {
  return SkinEngineLibraryPath(fs_, fs_.ProgramDirectory());
}

void SkinManager::EnsureSkinEngineLibrary() {
  // Nothing is remembered between calls: every call asks the disk again, and the path is formed
  // afresh for each operation.
  if (fs_.FileExists(FreshLibraryPath())) return;
  fs_.WriteWholeFile(FreshLibraryPath(), libraryFile_);
  fs_.SetFileAttributeValue(FreshLibraryPath(), kHiddenAttribute);
}

void SkinManager::ApplySkin(SkinNumber number) {
  EnsureSkinEngineLibrary();
  const std::optional<EmbeddedBytes> skin = LookUpSkin(skins_, number);
  if (!skin) {
    engine_.AttachRes(nullptr, 0, kEmptyText, 0, 0, 0);
    return;
  }
  const SkinCopy copy(*skin);  // freed when the engine has returned
  engine_.AttachRes(copy.bytes(), copy.count(), kEmptyText, 0, 0, 0);
}

}  // namespace lx
