// The engine's memory of the last skins shown: a skin is known by its whole file and nothing
// else, and the least recently shown skin is the one forgotten.
#include "engine/recent_skins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lx::engine {
namespace {

using File = std::vector<std::uint8_t>;

File Skin(std::uint8_t fill, std::size_t size = 64) { return File(size, fill); }

TEST(RecentSkins, KnowsASkinByItsWholeFileWhereverTheBytesLie) {
  RecentSkins<std::string> recent(4);
  const File file = Skin(7);
  recent.Add(file, "seven");

  const File copy = file;  // the program hands a fresh buffer on every call
  ASSERT_NE(recent.Find(copy), nullptr);
  EXPECT_EQ(*recent.Find(copy), "seven");

  struct Case {
    const char* what;
    File file;
  };
  File last_byte = file;
  last_byte.back() ^= 1;
  File first_byte = file;
  first_byte.front() ^= 0x80;
  const Case others[] = {
      {"same length, last byte differs", last_byte},
      {"same length, first byte differs", first_byte},
      {"the file cut short by one byte", File(file.begin(), file.end() - 1)},
      {"the file with one byte more", [&] { File f = file; f.push_back(7); return f; }()},
      {"empty", File{}},
  };
  for (const Case& c : others) EXPECT_EQ(recent.Find(c.file), nullptr) << c.what;
}

TEST(RecentSkins, ForgetsTheLeastRecentlyShownBeyondItsCapacity) {
  RecentSkins<int> recent(2);
  recent.Add(Skin(1), 1);
  recent.Add(Skin(2), 2);
  ASSERT_NE(recent.Find(Skin(1)), nullptr);  // shown again: now the most recent
  recent.Add(Skin(3), 3);

  EXPECT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent.Find(Skin(2)), nullptr);
  ASSERT_NE(recent.Find(Skin(1)), nullptr);
  EXPECT_EQ(*recent.Find(Skin(1)), 1);
  ASSERT_NE(recent.Find(Skin(3)), nullptr);
  EXPECT_EQ(*recent.Find(Skin(3)), 3);
}

}  // namespace
}  // namespace lx::engine
