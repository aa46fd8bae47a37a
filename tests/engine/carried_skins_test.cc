// The 33 carried skins: each has its table's lengths and header, unpacks, parses, carries
// pictures that GTK's image loader decodes, and gives a style sheet that GTK accepts. The ten
// skins of the tray menu look like their names.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/glib_ptr.h"
#include "engine/png_check.h"
#include "engine/she_format.h"
#include "engine/skin_content.h"
#include "engine/skin_style.h"
#include "engine/theme_css.h"
#include "tests/engine/gtk_css_check.h"
#include "tests/engine/she_test_files.h"

namespace lx::engine {
namespace {

using test::kCarriedSkinRows;

// Loads a picture from the registered resource bundles, as GTK will when it draws the skin;
// {0, 0} when it cannot.
std::pair<int, int> DecodedSize(const std::string& resource_path) {
  // gdk_pixbuf_new_from_resource looks the path up only in bundles registered with
  // g_resources_register, so the caller registers the skin's bundle first. The error is dropped,
  // and a failed load shows as {0, 0}, a size that no checked picture has.
  const GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_resource(resource_path.c_str(), nullptr));
  if (!pixbuf) return {0, 0};
  return {gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get())};
}

// Each carried skin is checked against its table row: the exact file length, the fixed first six
// bytes, the five bytes from offset 10, the unpacked size stated in the header, and the size the
// content really unpacks to. The ASSERT on the file size ends the whole test before the slices up
// to offset 15 could read past a short file.
TEST(CarriedSkins, HaveTheirTablesLengthsAndHeader) {
  for (const auto& row : kCarriedSkinRows) {
    SCOPED_TRACE(testing::Message() << "skin " << row.number);
    const auto file = test::ReadCarriedSkin(row.number);
    ASSERT_EQ(file.size(), row.file_bytes);
    EXPECT_EQ(std::vector(file.begin(), file.begin() + 6),
              (std::vector<std::uint8_t>{'.', 'S', 'H', 'E', 0x00, 0x03}));
    EXPECT_EQ(std::vector(file.begin() + 10, file.begin() + 15),
              (std::vector<std::uint8_t>{0x5D, 0x00, 0x00, 0x80, 0x00}));
    SheHeader header;
    ASSERT_EQ(ReadSheHeader(file, header), SheError::kNone);
    EXPECT_EQ(header.unpacked_size, row.unpacked_bytes);
    std::vector<std::uint8_t> content;
    ASSERT_EQ(UnpackSheFile(file, content), SheError::kNone);
    EXPECT_EQ(content.size(), row.unpacked_bytes);
  }
}

TEST(CarriedSkins, GiveStyleSheetsThatGtkAcceptsAndPicturesItCanLoad) {
  for (const auto& row : kCarriedSkinRows) {
    SCOPED_TRACE(testing::Message() << "skin " << row.number);
    const Theme theme = test::LoadCarriedTheme(row.number);
    ASSERT_FALSE(theme.name.empty());
    const auto style = BuildSkinStyle(theme, static_cast<std::uint64_t>(row.number));
    ASSERT_TRUE(style);
    EXPECT_EQ(test::GtkCssError(style->css), "");

    const GBytesPtr bytes(g_bytes_new(style->resources.data(), style->resources.size()));
    const GResourcePtr resource(g_resource_new_from_data(bytes.get(), nullptr));
    ASSERT_TRUE(resource);
    // The bundle stays registered only for this skin's picture checks. It is unregistered before
    // the next skin registers its own.
    g_resources_register(resource.get());
    for (std::size_t i = 0; i < kImageSlotCount; ++i) {
      if (theme.images[i].empty()) continue;
      // The images array is indexed from 0, while the slot passed to ImageResourcePath is the
      // ImageSlot value i + 1.
      const auto slot = static_cast<ImageSlot>(i + 1);
      const std::string path = ImageResourcePath(style->resource_prefix, slot);
      EXPECT_NE(style->css.find("resource://" + path), std::string::npos) << path;
      // CheckPng reads the width and height from the picture bytes themselves. Comparing them with
      // what gdk-pixbuf decodes shows that the bundle serves the very bytes the skin carries.
      const auto checked = CheckPng(theme.images[i]);
      ASSERT_TRUE(checked);
      EXPECT_EQ(DecodedSize(path),
                std::make_pair(static_cast<int>(checked->width), static_cast<int>(checked->height)))
          << path;
    }
    g_resources_unregister(resource.get());
  }
}

// Two skins count as alike when the window background, title bar top and title bar bottom match in
// every channel. The set's insert returns false for the second such skin, and the failure names
// it.
TEST(CarriedSkins, AreDistinct) {
  std::set<std::tuple<int, int, int, int, int, int, int, int, int>> looks;
  for (const auto& row : kCarriedSkinRows) {
    const Theme t = test::LoadCarriedTheme(row.number);
    const Rgb w = t.colour(ColourRole::kWindowBackground);
    const Rgb a = t.colour(ColourRole::kTitleBarTop);
    const Rgb b = t.colour(ColourRole::kTitleBarBottom);
    EXPECT_TRUE(looks.insert({w.r, w.g, w.b, a.r, a.g, a.b, b.r, b.g, b.b}).second)
        << "skin " << row.number << " looks like an earlier one";
  }
}

struct Hsl {
  double hue;  // degrees
  double saturation;
  double lightness;
};

// Lightness is the mean of the largest and smallest channel, and saturation is their difference
// over 1 - |2L - 1|. The hue comes from which channel is largest, at 60 degrees per sector. For
// example, (0, 0, 255) gives hi = b, so h = (0 - 0) / 1 + 4 = 4, times 60 is 240, with s = 1 and l
// = 0.5.
Hsl ToHsl(Rgb c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  const double l = (hi + lo) / 2, d = hi - lo;
  // A grey has equal channels, so d is 0 and the saturation formula would divide by zero. Hue and
  // saturation are given as 0.
  if (d == 0) return {0, 0, l};
  const double s = d / (1 - std::abs(2 * l - 1));
  double h = hi == r ? std::fmod((g - b) / d, 6.0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  // fmod keeps the sign, so a red-led colour with blue above green comes out negative. For
  // example, (255, 0, 128) gives (0 - 0.502) / 1 * 60 = -30.1, and adding 360 makes it 329.9.
  if (h < 0) h += 360;
  return {h, s, l};
}

// What a colour of a menu skin must be for the skin to look like its command's name.
struct LooksLike {
  int skin;
  const char* name;
  ColourRole role;
  double hue_from, hue_to;  // any hue when both are 0
  double min_saturation, max_saturation;
  double min_lightness, max_lightness;
};

// Each case converts one colour role of one skin to HSL and checks it against inclusive bounds.
// The hue is skipped only when both hue bounds are 0, as for the greys and blacks. The red case
// with hue 0 to 10 is still checked, because its upper bound is not 0.
TEST(CarriedSkins, MenuSkinsLookLikeTheirNames) {
  const LooksLike cases[] = {
      {1, "蓝色经典 classic blue", ColourRole::kTitleBarBottom, 205, 225, 0.5, 1, 0.2, 0.5},
      {5, "默认皮肤 purple", ColourRole::kTitleBarBottom, 260, 285, 0.4, 1, 0.2, 0.5},
      {5, "默认皮肤 purple", ColourRole::kMenuHoverBackground, 260, 285, 0.4, 1, 0.3, 0.5},
      {6, "积木棕色 brown", ColourRole::kTitleBarBottom, 20, 40, 0.4, 1, 0.1, 0.4},
      {6, "积木棕色 brown", ColourRole::kWindowBackground, 25, 45, 0.2, 1, 0.6, 0.9},
      {7, "炫绿色彩 bright green", ColourRole::kTitleBarTop, 85, 140, 0.7, 1, 0.4, 0.7},
      {8, "影音风暴 dark media", ColourRole::kWindowBackground, 0, 0, 0, 1, 0, 0.15},
      {8, "影音风暴 neon accent", ColourRole::kLinkText, 175, 195, 0.9, 1, 0.4, 0.6},
      {9, "黑色诱人 black", ColourRole::kWindowBackground, 0, 0, 0, 0.1, 0, 0.08},
      {9, "黑色诱人 black", ColourRole::kTitleBarBottom, 0, 0, 0, 0.1, 0, 0.08},
      {10, "灰色风格 grey", ColourRole::kTitleBarBottom, 0, 0, 0, 0.05, 0.25, 0.6},
      {10, "灰色风格 grey", ColourRole::kWindowBackground, 0, 0, 0, 0.05, 0.8, 0.95},
      {11, "淡蓝风格 light blue", ColourRole::kTitleBarBottom, 195, 215, 0.5, 1, 0.6, 0.9},
      {12, "时尚风格 hot pink", ColourRole::kMenuHoverBackground, 320, 335, 0.9, 1, 0.4, 0.6},
      {12, "时尚风格 black", ColourRole::kTitleBarBottom, 0, 0, 0, 0.1, 0, 0.08},
      {13, "中国风色 red", ColourRole::kTitleBarBottom, 0, 10, 0.8, 1, 0.2, 0.4},
      {13, "中国风色 gold", ColourRole::kTitleBarText, 45, 55, 0.9, 1, 0.4, 0.6},
  };
  for (const LooksLike& c : cases) {
    const Hsl hsl = ToHsl(test::LoadCarriedTheme(c.skin).colour(c.role));
    // The trace prints the computed hue, saturation and lightness, so a failing case shows how far
    // it lies from its bounds.
    SCOPED_TRACE(testing::Message()
                 << "skin " << c.skin << " " << c.name << ": hue " << hsl.hue << " saturation "
                 << hsl.saturation << " lightness " << hsl.lightness);
    if (c.hue_from != 0 || c.hue_to != 0) {
      EXPECT_GE(hsl.hue, c.hue_from);
      EXPECT_LE(hsl.hue, c.hue_to);
    }
    EXPECT_GE(hsl.saturation, c.min_saturation);
    EXPECT_LE(hsl.saturation, c.max_saturation);
    EXPECT_GE(hsl.lightness, c.min_lightness);
    EXPECT_LE(hsl.lightness, c.max_lightness);
  }
}

}  // namespace
}  // namespace lx::engine
