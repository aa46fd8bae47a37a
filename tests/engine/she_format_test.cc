// The skin file's header check and unpacking, on files packed here from known content.
#include "engine/she_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/she_test_files.h"
#include "tests/engine/skin_content_builder.h"

namespace lx::engine {
namespace {

using test::EndMarker;
using Bytes = std::vector<std::uint8_t>;

// The content is encoded once and kept in a function-local static, so every case packs and
// compares against the same bytes.
const Bytes& Content() {
  static const Bytes content = test::ValidContent().Encode();
  return content;
}

TEST(SheFormat, UnpacksToTheStatedContentWithOrWithoutEndMarker) {
  // Both stream endings must unpack to exactly the content. The header's stated size must equal
  // the content's length.
  for (const EndMarker marker : {EndMarker::kWritten, EndMarker::kLeftOut}) {
    const Bytes file = test::PackSheFile(Content(), marker);
    SheHeader header;
    ASSERT_EQ(ReadSheHeader(file, header), SheError::kNone);
    EXPECT_EQ(header.unpacked_size, Content().size());
    Bytes content;
    ASSERT_EQ(UnpackSheFile(file, content), SheError::kNone) << static_cast<int>(marker);
    EXPECT_EQ(content, Content());
  }
}

// The cap is inclusive: kMaxUnpackedSize bytes unpack, and one byte more gives kTooLarge. That
// failure leaves the output empty, even though the previous call had filled it.
TEST(SheFormat, AcceptsTheLargestContentAndRefusesOneByteMore) {
  const Bytes largest(kMaxUnpackedSize, 0x5A);
  Bytes content;
  EXPECT_EQ(UnpackSheFile(test::PackSheFile(largest), content), SheError::kNone);
  EXPECT_EQ(content.size(), kMaxUnpackedSize);

  const Bytes too_large(kMaxUnpackedSize + 1, 0x5A);
  EXPECT_EQ(UnpackSheFile(test::PackSheFile(too_large), content), SheError::kTooLarge);
  EXPECT_TRUE(content.empty());
}

struct BadFile {
  const char* what;
  std::function<void(Bytes&)> spoil;
  SheError expected;
};

// Each case spoils a good file one way; all are tried on streams with and without the end marker.
const std::vector<BadFile>& BadFiles() {
  // Offsets 0 to 5 hold the magic and version bytes, offsets 6 to 9 the stated length in
  // little-endian order, and byte 10 onward what the case names call properties and dictionary. A
  // file shorter than the header gives kTooShort before any field is read. A bare header passes
  // the header checks and fails as a truncated stream.
  static const std::vector<BadFile> cases = {
      {"empty", [](Bytes& f) { f.clear(); }, SheError::kTooShort},
      {"header cut short", [](Bytes& f) { f.resize(kSheHeaderSize - 1); }, SheError::kTooShort},
      {"header only", [](Bytes& f) { f.resize(kSheHeaderSize); }, SheError::kTruncatedStream},
      {"half the stream",
       [](Bytes& f) { f.resize(kSheHeaderSize + (f.size() - kSheHeaderSize) / 2); },
       SheError::kTruncatedStream},
      {"one byte short", [](Bytes& f) { f.pop_back(); }, SheError::kTruncatedStream},
      {"one byte extra", [](Bytes& f) { f.push_back(0x00); }, SheError::kTrailingBytes},
      {"a copy of itself appended",
       [](Bytes& f) {
         // The copy is taken first because inserting a vector's own range into itself is not
         // allowed.
         Bytes copy = f;
         f.insert(f.end(), copy.begin(), copy.end());
       },
       SheError::kTrailingBytes},
      {"magic", [](Bytes& f) { f[3] = 'F'; }, SheError::kBadMagic},
      {"lower-case magic", [](Bytes& f) { f[1] = 's'; }, SheError::kBadMagic},
      {"version 00 02", [](Bytes& f) { f[5] = 0x02; }, SheError::kBadVersion},
      {"version 01 03", [](Bytes& f) { f[4] = 0x01; }, SheError::kBadVersion},
      {"properties byte", [](Bytes& f) { f[10] = 0x5E; }, SheError::kBadProperties},
      {"dictionary 4 MiB", [](Bytes& f) { f[13] = 0x40; }, SheError::kBadProperties},
      {"stated length 0", [](Bytes& f) { test::PutLe32(f, 6, 0); }, SheError::kEmptyContent},
      {"stated length above the cap", [](Bytes& f) { test::PutLe32(f, 6, kMaxUnpackedSize + 1); },
       SheError::kTooLarge},
      {"stated length 4 GiB - 1", [](Bytes& f) { test::PutLe32(f, 6, 0xFFFFFFFF); },
       SheError::kTooLarge},
      {"stated length one less than the stream gives",
       [](Bytes& f) { test::PutLe32(f, 6, static_cast<std::uint32_t>(Content().size() - 1)); },
       SheError::kCorruptStream},
      {"stream of random bytes",
       [](Bytes& f) {
         // The fixed seed gives the same bytes on every run. Only bytes after the header are
         // overwritten, so the header checks still pass and the stream itself must fail.
         std::mt19937 random(12);
         for (std::size_t i = kSheHeaderSize; i < f.size(); ++i)
           f[i] = static_cast<std::uint8_t>(random());
       },
       SheError::kCorruptStream},
      {"stream bytes flipped in the middle",
       [](Bytes& f) {
         // Eight bytes from the file's midpoint are flipped. This changes every one of them, since
         // XOR with 0xA5 never leaves a byte as it was.
         for (std::size_t i = f.size() / 2; i < f.size() / 2 + 8; ++i) f[i] ^= 0xA5;
       },
       SheError::kCorruptStream},
  };
  return cases;
}

// Each case spoils a freshly packed file. The output starts as {1, 2, 3}, so the check shows that
// a refusal clears it rather than leaving earlier bytes behind.
TEST(SheFormat, RefusesSpoiledFiles) {
  for (const EndMarker marker : {EndMarker::kWritten, EndMarker::kLeftOut}) {
    for (const BadFile& bad : BadFiles()) {
      Bytes file = test::PackSheFile(Content(), marker);
      bad.spoil(file);
      Bytes content = {1, 2, 3};
      EXPECT_EQ(UnpackSheFile(file, content), bad.expected)
          << bad.what << (marker == EndMarker::kWritten ? " (end marker)" : " (no end marker)");
      EXPECT_TRUE(content.empty()) << bad.what;
    }
  }
}

// A stated length one more than the stream gives: with an end marker the stream says it has
// ended too early; without one it simply runs out.
TEST(SheFormat, RefusesAStatedLengthOneMoreThanTheStreamGives) {
  const auto stated = static_cast<std::uint32_t>(Content().size() + 1);
  Bytes content;
  Bytes with_marker = test::PackSheFile(Content(), EndMarker::kWritten);
  // Only the stated length at offsets 6 to 9 changes; the packed stream is left untouched.
  test::PutLe32(with_marker, 6, stated);
  EXPECT_EQ(UnpackSheFile(with_marker, content), SheError::kCorruptStream);
  Bytes without_marker = test::PackSheFile(Content(), EndMarker::kLeftOut);
  test::PutLe32(without_marker, 6, stated);
  EXPECT_EQ(UnpackSheFile(without_marker, content), SheError::kTruncatedStream);
}

}  // namespace
}  // namespace lx::engine
