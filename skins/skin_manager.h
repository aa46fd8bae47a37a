#pragma once
// Puts the skin engine library beside the program when it is missing and hands one built-in
// skin, by its number, to the engine.
#include <string>

#include "platform/file_system.h"
#include "platform/skin_engine_binder.h"
#include "skins/skin_applier.h"
#include "skins/skin_table.h"

namespace lx {

inline constexpr const char* kSkinEngineLibraryName = "SkinH_EL.dll";
inline constexpr std::uint32_t kHiddenAttribute = 2;

// Directory + one separator + the library's name.
std::string SkinEngineLibraryPath(const FileSystem& fs, const std::string& directory);

class SkinManager final : public SkinApplier {
 public:
  SkinManager(FileSystem& fs, SkinEngineBinder& engine, const SkinTable& skins,
              EmbeddedBytes libraryFile)
      : fs_(fs), engine_(engine), skins_(skins), libraryFile_(libraryFile) {}

  // Writes the library file and hides it when no file stands at its path. Reports nothing.
  void EnsureSkinEngineLibrary();
  // Ensures the library, then hands the engine a fresh copy of the skin (null and 0 for a
  // number without a skin), the empty text and three zeros; frees the copy when the call returns.
  void ApplySkin(SkinNumber number) override;

 private:
  std::string FreshLibraryPath();

  FileSystem& fs_;
  SkinEngineBinder& engine_;
  const SkinTable& skins_;
  EmbeddedBytes libraryFile_;
};

}  // namespace lx
