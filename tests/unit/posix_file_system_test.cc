// The skin manager on a real disk: the library written beside the program, hidden, never
// replaced, and never left half-written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/posix/dl_skin_engine_binder.h"
#include "platform/posix/posix_file_system.h"
#include "skins/skin_manager.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

// The real file operations, with the program's directory moved to a test directory.
class DirectoryFileSystem final : public FileSystem {
 public:
  // Every operation except ProgramDirectory goes to a real PosixFileSystem, so the skin manager
  // writes into the test's temporary directory.
  explicit DirectoryFileSystem(std::string directory) : directory_(std::move(directory)) {}
  std::string ProgramDirectory() override { return directory_; }
  bool FileExists(const std::string& path) override { return real_.FileExists(path); }
  void WriteWholeFile(const std::string& path, EmbeddedBytes bytes) override {
    real_.WriteWholeFile(path, bytes);
  }
  void SetFileAttributeValue(const std::string& path, std::uint32_t value) override {
    real_.SetFileAttributeValue(path, value);
  }
  char Separator() const override { return real_.Separator(); }

 private:
  PosixFileSystem real_;
  std::string directory_;
};

// Counts AttachRes calls and ignores their arguments, so a test can check that the engine was
// reached without loading any library.
class NoEngine final : public SkinEngineBinder {
 public:
  int calls = 0;
  void AttachRes(const std::uint8_t*, std::int32_t, const char*, std::int32_t, std::int32_t,
                 std::int32_t) override {
    ++calls;
  }
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string DosAttribute(const fs::path& path) {
  char value[32] = {};
  const ssize_t n = ::getxattr(path.c_str(), kDosAttributeName, value, sizeof value - 1);
  return n < 0 ? std::string("<none>") : std::string(value, static_cast<std::size_t>(n));
}

// Each test gets its own directory: mkdtemp replaces the X's of pattern in place, and TearDown
// removes the directory with everything written into it.
struct OnDisk : ::testing::Test {
  fs::path dir;
  fs::path library;
  void SetUp() override {
    char pattern[] = "/tmp/lx-skin-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    library = dir / "SkinH_EL.dll";
  }
  void TearDown() override { fs::remove_all(dir); }
  // Lists only the directory's direct entries. The tests use it to prove that no temporary or
  // partial file is left.
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(dir)) entries.push_back(e.path());
    return entries;
  }
};

// The library must match the carried bytes exactly and carry the attribute text "0x2", and it must
// be the directory's only entry.
TEST_F(OnDisk, MissingLibraryIsWrittenByteForByteAndHidden) {
  DirectoryFileSystem files(dir);
  NoEngine engine;
  SkinManager skins(files, engine, BuiltInSkins(), SkinEngineLibraryFile());
  skins.EnsureSkinEngineLibrary();
  const EmbeddedBytes expected = SkinEngineLibraryFile();
  EXPECT_EQ(ReadFile(library), std::vector<std::uint8_t>(expected.data, expected.data + expected.size));
  EXPECT_EQ(DosAttribute(library), "0x2");
  EXPECT_EQ(Entries(), std::vector<fs::path>{library});  // no temporary file left behind
}

// A present file is kept whatever it holds: after two ApplySkin calls its bytes, its modification
// time and the absence of the attribute are unchanged, while the engine is still called each time.
TEST_F(OnDisk, PresentFileOfAnyContentIsLeftAsItIs) {
  { std::ofstream(library) << "not a library"; }
  const auto before = fs::last_write_time(library);
  DirectoryFileSystem files(dir);
  NoEngine engine;
  SkinManager skins(files, engine, BuiltInSkins(), SkinEngineLibraryFile());
  skins.ApplySkin(5);
  skins.ApplySkin(5);
  const std::string garbage = "not a library";
  EXPECT_EQ(ReadFile(library), std::vector<std::uint8_t>(garbage.begin(), garbage.end()));
  EXPECT_EQ(fs::last_write_time(library), before);
  EXPECT_EQ(DosAttribute(library), "<none>");
  EXPECT_EQ(engine.calls, 2);
}

// A dangling link counts as present: it stays a link and no other entry appears beside it.
TEST_F(OnDisk, LinkLeadingNowhereCountsAsPresent) {
  fs::create_symlink(dir / "elsewhere", library);
  DirectoryFileSystem files(dir);
  NoEngine engine;
  SkinManager skins(files, engine, BuiltInSkins(), SkinEngineLibraryFile());
  skins.EnsureSkinEngineLibrary();
  EXPECT_TRUE(fs::is_symlink(library));
  EXPECT_EQ(Entries(), std::vector<fs::path>{library});
}

TEST_F(OnDisk, WriteThatStopsPartwayLeavesNoFileAndIsRetried) {
  // A file-size limit below the library's size makes the write stop partway, as a full disk would.
  struct sigaction ignore {}, previous {};
  // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of the signal's
  // default action, which ends the process.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, to 4096 bytes, so the saved limits can be put back afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

  DirectoryFileSystem files(dir);
  NoEngine engine;
  SkinManager skins(files, engine, BuiltInSkins(), SkinEngineLibraryFile());
  skins.EnsureSkinEngineLibrary();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);
  // Without this guard, a library of 4096 bytes or less would be written whole and the
  // empty-directory check below would prove nothing.
  ASSERT_GT(SkinEngineLibraryFile().size, 4096u);
  // Neither a partial library nor any temporary file may remain after the failed write.
  EXPECT_TRUE(Entries().empty());

  // With the limit lifted, the same manager writes the whole library and hides it, so a failed
  // write is not remembered as done.
  skins.EnsureSkinEngineLibrary();
  EXPECT_EQ(fs::file_size(library), SkinEngineLibraryFile().size);
  EXPECT_EQ(DosAttribute(library), "0x2");
}

// The program directory does not exist, so writing fails without any report. Each ApplySkin still
// calls the engine, and nothing appears in the parent directory.
TEST_F(OnDisk, DirectoryThatCannotBeWrittenReportsNothing) {
  DirectoryFileSystem files((dir / "missing").string());
  NoEngine engine;
  SkinManager skins(files, engine, BuiltInSkins(), SkinEngineLibraryFile());
  skins.ApplySkin(5);
  skins.ApplySkin(5);
  EXPECT_EQ(engine.calls, 2);
  EXPECT_TRUE(Entries().empty());
}

// "MZ garbage" is 10 bytes, so the size check shows the present file was not replaced. bound()
// being false shows the binder did not bind it, while both ApplySkin calls returned normally.
TEST_F(OnDisk, GarbageAtTheLibraryPathIsNotBoundAndTheProgramGoesOn) {
  { std::ofstream(library) << "MZ garbage"; }
  DirectoryFileSystem files(dir);
  // The binder gets the same full path the manager writes to, built by SkinEngineLibraryPath.
  DlSkinEngineBinder engine(SkinEngineLibraryPath(files, dir));
  SkinManager skins(files, engine, BuiltInSkins(), SkinEngineLibraryFile());
  skins.ApplySkin(5);
  skins.ApplySkin(7);
  EXPECT_FALSE(engine.bound());
  EXPECT_EQ(fs::file_size(library), 10u);
}

TEST_F(OnDisk, WrittenLibraryIsLoadedByItsFullPathAndBound) {
  DirectoryFileSystem files(dir);
  DlSkinEngineBinder engine(SkinEngineLibraryPath(files, dir));
  SkinManager skins(files, engine, BuiltInSkins(), SkinEngineLibraryFile());
  // Constructing the binder and the manager binds nothing; only the first ApplySkin does.
  EXPECT_FALSE(engine.bound());  // nothing is loaded before the first skin
  skins.ApplySkin(5);            // no display here: the engine refuses to style, but it is called
  EXPECT_TRUE(engine.bound());
}

// Expects the directory of the running unit_tests binary with no trailing slash, so appending
// "/name" gives exactly one separator.
TEST(PosixFileSystem, ProgramDirectoryHoldsTheRunningExecutableWithoutTrailingSeparator) {
  PosixFileSystem files;
  const std::string dir = files.ProgramDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), '/');
  EXPECT_TRUE(files.FileExists(dir + "/unit_tests"));
}

}  // namespace
}  // namespace lx
