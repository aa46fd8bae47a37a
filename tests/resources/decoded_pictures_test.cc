// Every carried picture and icon decodes with gdk-pixbuf, the decoder the GTK backend shows them
// with, fed from memory as the embedded bytes are, and shows what its window expects: the stated
// size, the purple palette, plain areas plain and lettered ones lettered.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "tests/resources/carried_file.h"

namespace lx::carried_test {
namespace {

// Decodes each carried picture and icon through a GdkPixbufLoader that is fed the whole file in
// one write, then measures the result. Pictures are checked by size, by the mean colour of their
// border pixels and by the spread of luma across all pixels; icons by size and alpha channel. The
// deleters let unique_ptr release pixbufs, loaders and errors on every return path. A last test
// compares the two support banners row against row at two vertical offsets.
struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, GObjectUnref>;
using Loader = std::unique_ptr<GdkPixbufLoader, GObjectUnref>;
using Error = std::unique_ptr<GError, GErrorFree>;

// Decodes `bytes` as a whole; empty with `message` set when the decoder refuses them.
Pixbuf Decode(const Bytes& bytes, std::string& message) {
  Loader loader(gdk_pixbuf_loader_new());
  GError* raw = nullptr;
  const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &raw);
  // Each error is handed to its own owner at once, and raw is cleared so that the close call
  // starts from a null GError, as GLib requires.
  Error write_error(raw);
  raw = nullptr;
  // Close runs even after a failed write, and an image that ends early is reported by the close.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), &raw);
  Error close_error(raw);
  if (!written || !closed) {
    // The write's error takes precedence; "refused" covers a failure that set no GError.
    const GError* error = write_error ? write_error.get() : close_error.get();
    message = error ? error->message : "refused";
    return nullptr;
  }
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  // The loader owns its pixbuf and is unreffed on return, so a reference is taken for the caller.
  return Pixbuf(pixbuf ? GDK_PIXBUF(g_object_ref(pixbuf)) : nullptr);
}

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb PixelAt(const GdkPixbuf* pixbuf, int x, int y) {
  // Rows are addressed by rowstride, which can exceed width times channels. Only the first three
  // channels are read, so alpha is ignored.
  const guchar* p = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) +
                    x * gdk_pixbuf_get_n_channels(pixbuf);
  return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
}

// The weights sum to 1, so luma stays on the channels' 0 to 255 scale.
double Luma(const Rgb& p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; }

// Mean colour of the pixels along the picture's four edges: its ground.
Rgb EdgeMean(const GdkPixbuf* pixbuf) {
  const int w = gdk_pixbuf_get_width(pixbuf);
  const int h = gdk_pixbuf_get_height(pixbuf);
  Rgb sum;
  int count = 0;
  auto add = [&](int x, int y) {
    const Rgb p = PixelAt(pixbuf, x, y);
    sum.r += p.r;
    sum.g += p.g;
    sum.b += p.b;
    ++count;
  };
  // Top and bottom rows are added in full, and the side loop skips the corners already counted: a
  // 47 x 25 picture adds 94 + 46 = 140 pixels.
  for (int x = 0; x < w; ++x) {
    add(x, 0);
    add(x, h - 1);
  }
  for (int y = 1; y + 1 < h; ++y) {
    add(0, y);
    add(w - 1, y);
  }
  return {sum.r / count, sum.g / count, sum.b / count};
}

// Difference between the darkest and the lightest pixel.
double LumaRange(const GdkPixbuf* pixbuf) {
  // Starting at the opposite ends lets the first pixel set both bounds.
  double low = 255, high = 0;
  for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
    for (int x = 0; x < gdk_pixbuf_get_width(pixbuf); ++x) {
      const double luma = Luma(PixelAt(pixbuf, x, y));
      low = std::min(low, luma);
      high = std::max(high, luma);
    }
  }
  return high - low;
}

enum class Ground { kPurple, kLightPurple };
enum class Content { kPlain, kLettered };

struct PictureCase {
  const char* file;
  int width;
  int height;
  Ground ground;
  Content content;
};

// Failure messages name the file rather than dumping the case's bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.file; }

// Width and height are the decoded dimensions; ground picks the luma band the edge mean must fall
// in, and content picks the luma-range test.
constexpr PictureCase kPictures[] = {
    {"about_banner.jpg", 400, 250, Ground::kPurple, Content::kLettered},
    {"about_backdrop.jpg", 500, 312, Ground::kPurple, Content::kPlain},
    {"support_banner_first.jpg", 480, 165, Ground::kLightPurple, Content::kLettered},
    {"support_banner_second.jpg", 480, 165, Ground::kLightPurple, Content::kLettered},
    {"exit_ground.jpg", 480, 165, Ground::kPurple, Content::kPlain},
    {"exit_question.jpg", 285, 36, Ground::kPurple, Content::kLettered},
    {"confirm_1.bmp", 47, 25, Ground::kPurple, Content::kLettered},
    {"confirm_2.bmp", 47, 25, Ground::kPurple, Content::kLettered},
    {"cancel_1.bmp", 47, 25, Ground::kPurple, Content::kLettered},
    {"cancel_2.bmp", 47, 25, Ground::kPurple, Content::kLettered},
};

class DecodedPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(DecodedPictureTest, DecodesAtItsSizeAndShowsItsGround) {
  const PictureCase& c = GetParam();
  std::string message;
  const Pixbuf pixbuf = Decode(ReadCarriedFile(std::string("pictures/") + c.file), message);
  ASSERT_TRUE(pixbuf) << message;
  EXPECT_EQ(gdk_pixbuf_get_width(pixbuf.get()), c.width);
  EXPECT_EQ(gdk_pixbuf_get_height(pixbuf.get()), c.height);

  const Rgb ground = EdgeMean(pixbuf.get());
  SCOPED_TRACE(testing::Message() << "ground " << ground.r << "," << ground.g << "," << ground.b);
  // The two hue rules hold for every picture; only brightness separates the grounds, below 140 for
  // purple and above 190 for light purple.
  EXPECT_GT(ground.b, ground.g + 12) << "purple: blue well above green";
  EXPECT_GT(ground.r, ground.g) << "purple: red above green";
  if (c.ground == Ground::kPurple) {
    EXPECT_LT(Luma(ground), 140);
  } else {
    EXPECT_GT(Luma(ground), 190);
  }
  if (c.content == Content::kPlain) {
    // Under 24 for plain and over 100 for lettered leaves a wide gap, so neither kind passes as
    // the other.
    EXPECT_LT(LumaRange(pixbuf.get()), 24) << "a plain area";
  } else {
    EXPECT_GT(LumaRange(pixbuf.get()), 100) << "letters stand out from the ground";
  }
}

INSTANTIATE_TEST_SUITE_P(CarriedPictures, DecodedPictureTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           std::string name = info.param.file;
                           // Test names may hold only letters, digits and underscores, so
                           // confirm_1.bmp becomes confirm_1_bmp.
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

struct IconCase {
  const char* file;
  int side;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.file; }

class DecodedIconTest : public testing::TestWithParam<IconCase> {};

TEST_P(DecodedIconTest, DecodesWithAlphaAtItsSize) {
  std::string message;
  const Pixbuf pixbuf =
      Decode(ReadCarriedFile(std::string("icons/") + GetParam().file), message);
  ASSERT_TRUE(pixbuf) << message;
  EXPECT_EQ(gdk_pixbuf_get_width(pixbuf.get()), GetParam().side);
  EXPECT_EQ(gdk_pixbuf_get_height(pixbuf.get()), GetParam().side);
  // An alpha channel must survive decoding, since the icons have transparent parts.
  EXPECT_TRUE(gdk_pixbuf_get_has_alpha(pixbuf.get()));
}

INSTANTIATE_TEST_SUITE_P(CarriedIcons, DecodedIconTest,
                         testing::Values(IconCase{"tray.ico", 32},
                                         IconCase{"application.ico", 48}),
                         [](const testing::TestParamInfo<IconCase>& info) {
                           // The name is the file up to its first dot, so tray.ico gives tray.
                           return std::string(info.param.file).substr(
                               0, std::string(info.param.file).find('.'));
                         });

// Mean absolute difference between rows y of `a` and rows y - lift of `b`, over the rows both
// have.
double RowDifference(const GdkPixbuf* a, const GdkPixbuf* b, int lift) {
  // Width and height come from a alone, so b must be at least as large.
  const int w = gdk_pixbuf_get_width(a);
  const int h = gdk_pixbuf_get_height(a);
  double sum = 0;
  long count = 0;
  // Skipping 16 rows at each end keeps y - lift inside b for any lift up to 16. For h = 165, rows
  // 16 to 148 are compared, 133 rows of 480 pixels.
  for (int y = 16; y < h - 16; ++y) {
    for (int x = 0; x < w; ++x) {
      // With lift 8, row 20 of a is set against row 12 of b, so content drawn 8 pixels higher in b
      // lines up.
      sum += std::abs(Luma(PixelAt(a, x, y)) - Luma(PixelAt(b, x, y - lift)));
      ++count;
    }
  }
  return sum / static_cast<double>(count);
}

TEST(SupportBanners, SecondShowsTheFirstsLinesAndLogoEightPixelsHigher) {
  std::string message;
  const Pixbuf first = Decode(ReadCarriedFile("pictures/support_banner_first.jpg"), message);
  ASSERT_TRUE(first) << message;
  const Pixbuf second = Decode(ReadCarriedFile("pictures/support_banner_second.jpg"), message);
  ASSERT_TRUE(second) << message;
  const double in_place = RowDifference(first.get(), second.get(), 0);
  const double lifted = RowDifference(first.get(), second.get(), 8);
  // The lifted match must be more than four times closer than the unshifted one, and also under 2
  // luma levels on average.
  EXPECT_LT(lifted * 4, in_place) << "in place " << in_place << ", lifted by 8 " << lifted;
  EXPECT_LT(lifted, 2.0);
}

}  // namespace
}  // namespace lx::carried_test
