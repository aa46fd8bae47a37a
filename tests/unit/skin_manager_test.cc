// ApplySkin and EnsureSkinEngineLibrary against an in-memory disk and a recording engine.
#include <gtest/gtest.h>

#include <cstring>

#include "skins/skin_manager.h"
#include "tests/unit/fake_file_system.h"

namespace lx {
namespace {

using Log = std::vector<std::string>;

// FakeFileSystem's default directory joined with its '/' separator.
const std::string kLibrary = "/opt/lanxi/SkinH_EL.dll";

// Both fakes push onto the same log, so it holds file-system and engine calls in one interleaved
// order. Members are built in declaration order, so log exists before the fakes take references to
// it.
struct SkinManagerTest : ::testing::Test {
  Log log;
  testing::FakeFileSystem fs{log};
  testing::RecordingEngine engine{log};
  SkinManager skins{fs, engine, BuiltInSkins(), SkinEngineLibraryFile()};
};

// On an empty disk, ProgramDirectory is asked before each of the three file operations. The
// library is written and then hidden with value 2, and only after that is the engine called with
// 17699 bytes, the size of skin 5.
TEST_F(SkinManagerTest, FirstCallWritesAndHidesTheLibraryThenCallsTheEngineOnce) {
  skins.ApplySkin(5);
  const std::string size = std::to_string(SkinEngineLibraryFile().size);
  EXPECT_EQ(log, (Log{"ProgramDirectory", "FileExists " + kLibrary, "ProgramDirectory",
                      "WriteWholeFile " + kLibrary + " " + size, "ProgramDirectory",
                      "SetFileAttributeValue " + kLibrary + " 2", "AttachRes 17699"}));
  const EmbeddedBytes library = SkinEngineLibraryFile();
  EXPECT_EQ(fs.files[kLibrary], std::vector<std::uint8_t>(library.data, library.data + library.size));
  EXPECT_EQ(fs.attributes[kLibrary], 2u);
}

// A present file of any content is only tested on each call: it is never written or hidden.
TEST_F(SkinManagerTest, PresentLibraryIsOnlyTestedNeverRewritten) {
  fs.files[kLibrary] = {'j', 'u', 'n', 'k'};
  skins.ApplySkin(5);
  skins.ApplySkin(5);
  EXPECT_EQ(log, (Log{"ProgramDirectory", "FileExists " + kLibrary, "AttachRes 17699",
                      "ProgramDirectory", "FileExists " + kLibrary, "AttachRes 17699"}));
  EXPECT_EQ(fs.files[kLibrary], (std::vector<std::uint8_t>{'j', 'u', 'n', 'k'}));
  EXPECT_EQ(fs.attributes.count(kLibrary), 0u);
}

// With writesFail the fake drops the bytes, so the file stays missing and each call writes again.
// Each call still tries to hide the file, which the fake ignores for a missing path, and still
// calls the engine. rfind(prefix, 0) == 0 is a starts-with test.
TEST_F(SkinManagerTest, FailedWriteIsAttemptedAgainAtTheNextCall) {
  fs.writesFail = true;
  skins.ApplySkin(1);
  skins.ApplySkin(1);
  int writes = 0, hides = 0, engineCalls = 0;
  for (const std::string& line : log) {
    writes += line.rfind("WriteWholeFile", 0) == 0;
    hides += line.rfind("SetFileAttributeValue", 0) == 0;
    engineCalls += line.rfind("AttachRes", 0) == 0;
  }
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(engineCalls, 2);
}

// An empty file at kLibrary counts as present, so nothing is written here. BuiltInSkins()[4] is
// skin 5. Each call gets a new pointer, not the carried bytes, with the same contents, preceded by
// two 4-byte words in host order: 1 and the count. The text must be a non-null empty string and
// the three integers zero.
TEST_F(SkinManagerTest, SkinIsHandedAsAFreshCopyInItsStoredForm) {
  fs.files[kLibrary] = {};
  skins.ApplySkin(5);
  skins.ApplySkin(5);
  ASSERT_EQ(engine.calls.size(), 2u);
  const EmbeddedBytes carried = BuiltInSkins()[4];
  for (const testing::EngineCall& call : engine.calls) {
    EXPECT_EQ(call.count, 17699);
    EXPECT_NE(call.skin, carried.data);  // never the carried bytes themselves
    EXPECT_EQ(call.bytes, std::vector<std::uint8_t>(carried.data, carried.data + carried.size));
    std::uint32_t one = 0, count = 0;
    std::memcpy(&one, call.storedForm.data(), 4);
    std::memcpy(&count, call.storedForm.data() + 4, 4);
    EXPECT_EQ(one, 1u);
    EXPECT_EQ(count, 17699u);
    ASSERT_NE(call.text, nullptr);
    EXPECT_STREQ(call.text, "");
    EXPECT_EQ(call.a, 0);
    EXPECT_EQ(call.b, 0);
    EXPECT_EQ(call.c, 0);
  }
}

// Skins 12 and 32 must be handed whole at 8321 and 44110 bytes, each starting with ".SHE". The
// calls are cleared each round, so exactly one call per ApplySkin is checked.
TEST_F(SkinManagerTest, SmallestAndLargestSkinsAreHandedWhole) {
  fs.files[kLibrary] = {};
  for (const auto& [number, size] : {std::pair{12, 8321}, std::pair{32, 44110}}) {
    SCOPED_TRACE(number);
    engine.calls.clear();
    skins.ApplySkin(number);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].count, size);
    ASSERT_GE(engine.calls[0].bytes.size(), 4u);
    EXPECT_EQ(std::string(engine.calls[0].bytes.begin(), engine.calls[0].bytes.begin() + 4), ".SHE");
  }
}

TEST_F(SkinManagerTest, NumbersWithoutASkinStillEnsureTheLibraryAndCallWithNull) {
  // The lowest int32 is written as -2147483647 - 1 because the literal 2147483648 does not fit in
  // int.
  for (SkinNumber number : {0, 34, -1, -2147483647 - 1}) {
    SCOPED_TRACE(number);
    log.clear();
    engine.calls.clear();
    // Clearing the files makes each number write the library again. The engine must still be
    // called last, with a null pointer, a count of 0 and an empty text.
    fs.files.clear();
    skins.ApplySkin(number);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].skin, nullptr);
    EXPECT_EQ(engine.calls[0].count, 0);
    ASSERT_NE(engine.calls[0].text, nullptr);
    EXPECT_STREQ(engine.calls[0].text, "");
    EXPECT_EQ(fs.files.count(kLibrary), 1u);
    EXPECT_EQ(log.back(), "AttachRes 0");
  }
}

// The separator is added even to an empty directory, giving "/SkinH_EL.dll".
TEST(SkinEngineLibraryPath, HasExactlyOneSeparator) {
  Log log;
  testing::FakeFileSystem fs{log};
  EXPECT_EQ(SkinEngineLibraryPath(fs, "/opt/lanxi"), "/opt/lanxi/SkinH_EL.dll");
  EXPECT_EQ(SkinEngineLibraryPath(fs, ""), "/SkinH_EL.dll");
}

}  // namespace
}  // namespace lx
