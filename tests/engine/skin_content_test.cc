// Reading our skin content format, and the PNG check the pictures go through.
#include "engine/skin_content.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/png_check.h"
#include "tests/engine/skin_content_builder.h"

namespace lx::engine {
namespace {

using test::Chunk;
using test::ContentDraft;
using Bytes = std::vector<std::uint8_t>;

// Parses the encoded ValidContent and compares each field with the theme the content was built
// from.
TEST(SkinContent, ReadsEveryValueOfAValidContent) {
  Theme theme;
  ASSERT_EQ(ParseSkinContent(test::ValidContent().Encode(), theme), ContentError::kNone);
  const Theme expected = test::ExpectedValidTheme();
  EXPECT_EQ(theme.name, expected.name);
  EXPECT_EQ(theme.colours, expected.colours);  // each colour in its own role
  EXPECT_EQ(theme.font_family, expected.font_family);
  EXPECT_EQ(theme.font_size_pt, expected.font_size_pt);
  EXPECT_EQ(theme.images, expected.images);  // each picture in its own slot
  // The valid content has no chunk for the texture's slot, so that picture stays empty.
  EXPECT_TRUE(theme.image(ImageSlot::kWindowTexture).empty());
}

TEST(SkinContent, TakesTheOptionalWindowTextureAndSkipsAnyPadding) {
  ContentDraft draft = test::ValidContent();
  const Bytes texture = test::SolidPng(16, 16, Rgb{1, 2, 3});
  Chunk chunk{"IMAG", texture};
  // Puts slot byte 5 in front of the PNG, the layout ImageChunk builds.
  chunk.payload.insert(chunk.payload.begin(), 5);  // the window texture's slot
  draft.chunks.insert(draft.chunks.begin(), chunk);
  // Padding at the very start, 5000 zero bytes long, is put ahead of the picture.
  draft.chunks.insert(draft.chunks.begin(), Chunk{"PADS", Bytes(5000, 0)});
  // end() - 1 puts an empty PADS just before END, which the draft keeps last.
  draft.chunks.insert(draft.chunks.end() - 1, Chunk{"PADS", {}});
  Theme theme;
  ASSERT_EQ(ParseSkinContent(draft.Encode(), theme), ContentError::kNone);
  EXPECT_EQ(theme.image(ImageSlot::kWindowTexture), texture);
}

// One spoiled case: a label for the failure message, the change made to a valid draft, and the
// error expected.
struct BadContent {
  const char* what;
  std::function<void(ContentDraft&)> spoil;
  ContentError expected;
};

Bytes Repeat(char c, std::size_t n) { return Bytes(n, static_cast<std::uint8_t>(c)); }
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
// Puts the size byte first, then the family, as in ValidContent's FONT chunk.
Bytes FontPayload(int size, const std::string& family) {
  Bytes out(family.begin(), family.end());
  out.insert(out.begin(), static_cast<std::uint8_t>(size));
  return out;
}

// Each case starts from a fresh valid draft, so only its own change is tested.
TEST(SkinContent, RefusesSpoiledContent) {
  const std::vector<BadContent> cases = {
      {"empty",
       [](ContentDraft& s) {
         // With no chunks and no magic, the encoded content is only the four bytes of version and
         // flags.
         s.chunks.clear();
         s.magic.clear();
       },
       ContentError::kBadMagic},
      {"magic", [](ContentDraft& s) { s.magic = "LXSk"; }, ContentError::kBadMagic},
      {"version 2", [](ContentDraft& s) { s.version = 2; }, ContentError::kBadVersion},
      {"flags set", [](ContentDraft& s) { s.flags = 1; }, ContentError::kBadVersion},
      {"no END", [](ContentDraft& s) { s.chunks.pop_back(); }, ContentError::kTruncatedChunk},
      {"half a chunk header at the end",
       [](ContentDraft& s) {
         s.chunks.pop_back();
         // These three bytes are shorter than a chunk's eight-byte tag and length, so the chunk
         // counts as truncated.
         s.trailing = Text("END");
       },
       ContentError::kTruncatedChunk},
      {"END with a payload", [](ContentDraft& s) { s.chunks.back().payload = {0}; },
       ContentError::kDataAfterEnd},
      {"bytes after END", [](ContentDraft& s) { s.trailing = {0}; }, ContentError::kDataAfterEnd},
      {"a chunk after END",
       [](ContentDraft& s) {
         // Goes after END, so END is no longer last.
         s.chunks.push_back({"PADS", {}});
       },
       ContentError::kDataAfterEnd},
      {"unknown chunk",
       [](ContentDraft& s) {
         // Goes at the front, ahead of every known chunk.
         s.chunks.insert(s.chunks.begin(), Chunk{"JUNK", {}});
       },
       ContentError::kUnknownChunk},
      {"lower-case tag", [](ContentDraft& s) { s.Find("NAME")->tag = "name"; },
       ContentError::kUnknownChunk},
      {"NAME missing", [](ContentDraft& s) { s.Remove("NAME"); }, ContentError::kMissingChunk},
      {"COLR missing", [](ContentDraft& s) { s.Remove("COLR"); }, ContentError::kMissingChunk},
      {"FONT missing", [](ContentDraft& s) { s.Remove("FONT"); }, ContentError::kMissingChunk},
      {"title bar picture missing", [](ContentDraft& s) { s.Remove("IMAG", 1); },
       ContentError::kMissingChunk},
      {"pressed button picture missing", [](ContentDraft& s) { s.Remove("IMAG", 4); },
       ContentError::kMissingChunk},
      {"NAME twice", [](ContentDraft& s) { s.chunks.insert(s.chunks.begin(), *s.Find("NAME")); },
       ContentError::kDuplicateChunk},
      {"COLR twice", [](ContentDraft& s) { s.chunks.insert(s.chunks.begin(), *s.Find("COLR")); },
       ContentError::kDuplicateChunk},
      {"FONT twice", [](ContentDraft& s) { s.chunks.insert(s.chunks.begin(), *s.Find("FONT")); },
       ContentError::kDuplicateChunk},
      {"picture slot twice",
       [](ContentDraft& s) { s.chunks.insert(s.chunks.begin(), *s.Find("IMAG", 2)); },
       ContentError::kDuplicateChunk},
      {"chunk length past the end",
       [](ContentDraft& s) {
         s.chunks.pop_back();
         // The four bytes after the tag read as a length near 2^31, far beyond the bytes that
         // follow.
         s.trailing = {'P', 'A', 'D', 'S', 0xFF, 0xFF, 0xFF, 0x7F};
       },
       ContentError::kTruncatedChunk},
      {"empty name", [](ContentDraft& s) { s.Find("NAME")->payload.clear(); },
       ContentError::kBadName},
      {"name too long",
       [](ContentDraft& s) { s.Find("NAME")->payload = Repeat('a', kMaxThemeNameBytes + 1); },
       ContentError::kBadName},
      {"name with a control character",
       [](ContentDraft& s) { s.Find("NAME")->payload = Text("a\nb"); }, ContentError::kBadName},
      {"name with a cut UTF-8 sequence",
       [](ContentDraft& s) {
         // The lead byte asks for two continuation bytes, and only one follows.
         s.Find("NAME")->payload = {'a', 0xE7, 0x9A};
       },
       ContentError::kBadName},
      {"name with an overlong UTF-8 form",
       [](ContentDraft& s) {
         // A two-byte form of a value that fits in one byte, which UTF-8 forbids.
         s.Find("NAME")->payload = {0xC0, 0xAF};
       },
       ContentError::kBadName},
      {"name with a surrogate",
       [](ContentDraft& s) {
         // The three-byte form of a UTF-16 surrogate code point, which UTF-8 forbids.
         s.Find("NAME")->payload = {0xED, 0xA0, 0x80};
       },
       ContentError::kBadName},
      {"colour table one byte short", [](ContentDraft& s) { s.Find("COLR")->payload.pop_back(); },
       ContentError::kBadColours},
      {"colour table one byte long", [](ContentDraft& s) { s.Find("COLR")->payload.push_back(0); },
       ContentError::kBadColours},
      {"font size below range",
       [](ContentDraft& s) { s.Find("FONT")->payload = FontPayload(kMinFontSizePt - 1, "Sans"); },
       ContentError::kBadFont},
      {"font size above range",
       [](ContentDraft& s) { s.Find("FONT")->payload = FontPayload(kMaxFontSizePt + 1, "Sans"); },
       ContentError::kBadFont},
      {"font family empty", [](ContentDraft& s) { s.Find("FONT")->payload = FontPayload(10, ""); },
       ContentError::kBadFont},
      {"font family that would end the CSS string",
       [](ContentDraft& s) {
         // The quote would close the family string in a stylesheet and let the rest add a rule of
         // its own.
         s.Find("FONT")->payload = FontPayload(10, "Sans\"; } * { color: red");
       },
       ContentError::kBadFont},
      {"font family with a backslash",
       [](ContentDraft& s) { s.Find("FONT")->payload = FontPayload(10, "Sans\\22"); },
       ContentError::kBadFont},
      {"font family starting with a digit",
       [](ContentDraft& s) { s.Find("FONT")->payload = FontPayload(10, "9 Sans"); },
       ContentError::kBadFont},
      {"font family too long",
       [](ContentDraft& s) { s.Find("FONT")->payload = FontPayload(10, std::string(65, 'a')); },
       ContentError::kBadFont},
      {"picture chunk without a slot",
       [](ContentDraft& s) {
         // An IMAG chunk with no bytes has no slot byte to read.
         s.chunks.insert(s.chunks.begin(), Chunk{"IMAG", {}});
       },
       ContentError::kBadImage},
      {"picture slot 0", [](ContentDraft& s) { s.Find("IMAG", 1)->payload[0] = 0; },
       ContentError::kBadImage},
      {"picture slot 6", [](ContentDraft& s) { s.Find("IMAG", 1)->payload[0] = 6; },
       ContentError::kBadImage},
      {"picture that is no PNG",
       [](ContentDraft& s) {
         // Keeps slot 3, then gives bytes that are not a PNG signature.
         s.Find("IMAG", 3)->payload = {3, 'G', 'I', 'F', '8'};
       },
       ContentError::kBadImage},
      {"picture with a broken CRC", [](ContentDraft& s) { s.Find("IMAG", 2)->payload.back() ^= 1; },
       ContentError::kBadImage},
  };
  for (const BadContent& bad : cases) {
    ContentDraft draft = test::ValidContent();
    bad.spoil(draft);
    Theme theme;
    // A marker value: a refused content must leave the theme as the caller passed it.
    theme.name = "untouched";
    EXPECT_EQ(ParseSkinContent(draft.Encode(), theme), bad.expected) << bad.what;
    EXPECT_EQ(theme.name, "untouched") << bad.what;
  }
}

TEST(SafeFontFamily, AllowsOnlyNamesThatNeedNoEscaping) {
  // Each accepted name uses only ASCII letters, digits, inner spaces and a hyphen after the first
  // character.
  for (const char* good : {"Noto Sans CJK SC", "DejaVu Serif", "A", "Font-9"}) {
    EXPECT_TRUE(IsSafeFontFamily(good)) << good;
  }
  for (const char* bad :
       {"", " Sans", "Sans ", "-Sans", "Sans;", "Sans'", "Sans/*", "Ünicode", "Sans\tSerif"}) {
    // Refused here: empty, a space at either end, a leading hyphen, CSS punctuation, a non-ASCII
    // letter and a tab.
    EXPECT_FALSE(IsSafeFontFamily(bad)) << bad;
  }
}

TEST(PngCheck, GivesTheSizeOfAWellFormedPicture) {
  // The 7 × 3 size has to come back from the picture's IHDR.
  const auto size = CheckPng(test::SolidPng(7, 3, Rgb{1, 2, 3}));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 7u);
  EXPECT_EQ(size->height, 3u);
}

struct BadPng {
  const char* what;
  std::function<void(std::vector<test::PngChunk>&)> spoil;
};

void SetBe32(Bytes& data, std::size_t at, std::uint32_t v) {
  // Big-endian, as PNG stores integers: the high byte goes at at.
  for (int i = 0; i < 4; ++i) data[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

TEST(PngCheck, RefusesSpoiledPictures) {
  const std::vector<BadPng> cases = {
      {"broken CRC", [](auto& c) { c[1].break_crc = true; }},
      {"no IEND", [](auto& c) { c.pop_back(); }},
      {"no IDAT", [](auto& c) { c.erase(c.begin() + 1); }},
      {"IHDR not first", [](auto& c) { std::swap(c[0], c[1]); }},
      {"two IHDR", [](auto& c) { c.insert(c.begin() + 1, c[0]); }},
      {"IEND with data", [](auto& c) { c.back().data = {0}; }},
      {"chunk after IEND", [](auto& c) { c.push_back(c.back()); }},
      {"unknown critical chunk",
       [](auto& c) {
         // The upper-case first letter marks ABCD as critical, and the check does not know that
         // type.
         c.insert(c.begin() + 1, {"ABCD", {}});
       }},
      {"chunk type with a digit",
       [](auto& c) {
         // A chunk type has to be four ASCII letters, so a digit is refused.
         c.insert(c.begin() + 1, {"aB1d", {}});
       }},
      {"width 0", [](auto& c) { SetBe32(c[0].data, 0, 0); }},
      {"height 0", [](auto& c) { SetBe32(c[0].data, 4, 0); }},
      {"wider than allowed", [](auto& c) { SetBe32(c[0].data, 0, kMaxPngSide + 1); }},
      {"taller than 2^31", [](auto& c) { SetBe32(c[0].data, 4, 0x80000000u); }},
      {"RGB at 4 bits", [](auto& c) { c[0].data[8] = 4; }},
      {"colour type 5", [](auto& c) { c[0].data[9] = 5; }},
      {"palette picture without PLTE", [](auto& c) { c[0].data[9] = 3; }},
      {"compression method 1", [](auto& c) { c[0].data[10] = 1; }},
      {"interlace method 2", [](auto& c) { c[0].data[12] = 2; }},
      {"IHDR one byte short", [](auto& c) { c[0].data.pop_back(); }},
  };
  for (const BadPng& bad : cases) {
    // Each case spoils a fresh 4 × 4 picture whose chunks are IHDR, IDAT and IEND at indexes 0, 1
    // and 2.
    auto chunks = test::SolidPngChunks(4, 4, Rgb{9, 9, 9});
    bad.spoil(chunks);
    EXPECT_FALSE(CheckPng(test::EncodePng(chunks))) << bad.what;
  }
  Bytes png = test::SolidPng(4, 4, Rgb{});
  // Dropping the last byte cuts into IEND's CRC.
  EXPECT_FALSE(CheckPng(Bytes(png.begin(), png.end() - 1))) << "cut short";
  // One extra byte after a picture that is otherwise whole.
  png.push_back(0);
  EXPECT_FALSE(CheckPng(png)) << "byte after IEND";
  png = test::SolidPng(4, 4, Rgb{});
  // Any change to the eight-byte signature has to be refused.
  png[0] = 0x88;
  EXPECT_FALSE(CheckPng(png)) << "signature";
  // A valid picture followed by a long ancillary chunk that takes the file past the limit.
  auto chunks = test::SolidPngChunks(4, 4, Rgb{});
  // The teXt data alone is kMaxPngBytes long, so the file passes the limit only through its size;
  // the lower-case first letter makes the chunk ancillary.
  chunks.insert(chunks.begin() + 1, {"teXt", Bytes(kMaxPngBytes, 'x')});
  const Bytes huge = test::EncodePng(chunks);
  ASSERT_GT(huge.size(), kMaxPngBytes);
  EXPECT_FALSE(CheckPng(huge)) << "longer than allowed";
}

}  // namespace
}  // namespace lx::engine
