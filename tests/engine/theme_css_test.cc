// The style sheet built from a theme: complete, accepted by GTK's CSS parser, and refused when a
// value has not passed its check. No display is needed: GTK parses without one.
#include "engine/theme_css.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "tests/engine/gtk_css_check.h"
#include "tests/engine/skin_content_builder.h"

namespace lx::engine {
namespace {

// Formats a colour the way the sheet is searched for, as lowercase "#rrggbb": {5, 6, 7} gives
// "#050607". Eight bytes hold the hash, six digits and the terminator. The search is
// case-sensitive, so only lowercase digits in the sheet match.
std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

constexpr const char* kPrefix = "/test/skin-7";

// The exact url() text expected for an image slot, built with the same ImageResourcePath and
// prefix that the builder is given.
std::string Url(ImageSlot slot) {
  return "url('resource://" + ImageResourcePath(kPrefix, slot) + "')";
}

TEST(ThemeCss, IsAcceptedByGtkWithAndWithoutWindowTexture) {
  Theme theme = test::ExpectedValidTheme();
  const auto plain = BuildThemeCss(theme, kPrefix);
  ASSERT_TRUE(plain);
  EXPECT_EQ(test::GtkCssError(*plain), "");
  // Without a texture picture, the sheet must carry no url for one.
  EXPECT_EQ(plain->find(Url(ImageSlot::kWindowTexture)), std::string::npos);

  // Giving the slot a small solid PNG must make the url appear and still leave the sheet
  // parseable.
  theme.image(ImageSlot::kWindowTexture) = test::SolidPng(8, 8, Rgb{5, 6, 7});
  const auto textured = BuildThemeCss(theme, kPrefix);
  ASSERT_TRUE(textured);
  EXPECT_EQ(test::GtkCssError(*textured), "");
  EXPECT_NE(textured->find(Url(ImageSlot::kWindowTexture)), std::string::npos);
}

TEST(ThemeCss, UsesEveryColourAndPictureOfTheTheme) {
  const Theme theme = test::ExpectedValidTheme();  // all colours distinct
  const auto css = BuildThemeCss(theme, kPrefix);
  ASSERT_TRUE(css);
  // The colours are distinct, so each hex code found can belong to only one role. A role missing
  // from the sheet fails with its index.
  for (std::size_t role = 0; role < kColourRoleCount; ++role) {
    EXPECT_NE(css->find(Hex(theme.colours[role])), std::string::npos) << "colour role " << role;
  }
  for (const ImageSlot slot : {ImageSlot::kTitleBar, ImageSlot::kButtonNormal,
                               ImageSlot::kButtonHover, ImageSlot::kButtonPressed}) {
    EXPECT_NE(css->find(Url(slot)), std::string::npos) << static_cast<int>(slot);
  }
  // These exact declarations depend on the family and size that ExpectedValidTheme sets.
  EXPECT_NE(css->find("font-family: \"Noto Sans CJK SC\";"), std::string::npos);
  EXPECT_NE(css->find("font-size: 11pt;"), std::string::npos);
}

TEST(ThemeCss, RefusesValuesThatFailTheirCheck) {
  // Each case spoils one value of an otherwise valid theme. If the first one went unchecked, it
  // would close the quoted family and start a rule of its own.
  const std::vector<std::pair<const char*, std::function<void(Theme&)>>> cases = {
      {"family that would end the string",
       [](Theme& t) { t.font_family = "A\"; } * { color: red"; }},
      {"family with a comment", [](Theme& t) { t.font_family = "A/*"; }},
      {"empty family", [](Theme& t) { t.font_family.clear(); }},
      {"size below range", [](Theme& t) { t.font_size_pt = kMinFontSizePt - 1; }},
      {"size above range", [](Theme& t) { t.font_size_pt = kMaxFontSizePt + 1; }},
      {"title bar picture missing", [](Theme& t) { t.image(ImageSlot::kTitleBar).clear(); }},
      {"button picture not a PNG",
       [](Theme& t) {
         t.image(ImageSlot::kButtonHover) = {'G', 'I', 'F'};
       }},
      {"texture not a PNG",
       [](Theme& t) {
         t.image(ImageSlot::kWindowTexture) = {0x89, 'P'};
       }},
  };
  // A fresh valid theme for each case keeps one spoiled value from hiding another.
  for (const auto& [what, spoil] : cases) {
    Theme theme = test::ExpectedValidTheme();
    spoil(theme);
    EXPECT_FALSE(BuildThemeCss(theme, kPrefix)) << what;
  }
}

TEST(ThemeCss, RefusesResourcePrefixesThatAreNotPlainPaths) {
  // Each prefix is empty, relative, ends in a slash, or holds a quote, parenthesis, space,
  // backslash or semicolon that could end the url or the declaration.
  for (const char* prefix : {"", "relative/path", "/trailing/", "/quote'", "/paren)", "/space d",
                             "/back\\slash", "/semi;colon"}) {
    EXPECT_FALSE(BuildThemeCss(test::ExpectedValidTheme(), prefix)) << prefix;
  }
}

}  // namespace
}  // namespace lx::engine
