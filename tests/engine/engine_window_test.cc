// The engine restyling a real window on a real (virtual) X display: the program's own call,
// through the library loaded by full path, changes what is on screen to the skin's colours,
// a refused skin changes nothing, and removing the skin brings the desktop's look back.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/attach_result.h"
#include "engine/glib_ptr.h"
#include "tests/engine/engine_library.h"
#include "tests/engine/she_test_files.h"
#include "tests/engine/skin_content_builder.h"
#include "tests/engine/skin_test_window.h"

namespace lx::engine {
namespace {

using test::RunPendingEvents;
using test::SkinTestWindow;

// Colours on screen pass through GTK's rendering; they may differ from the stated value by a
// unit or two of rounding.
constexpr int kRounding = 2;

bool Near(Rgb a, Rgb b, int tolerance = kRounding) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Text(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

Rgb FromRgba(const GdkRGBA& c) {
  const auto channel = [](double v) { return static_cast<std::uint8_t>(v * 255 + 0.5); };
  return Rgb{channel(c.red), channel(c.green), channel(c.blue)};
}

Rgb Lerp(Rgb a, Rgb b, double t) {
  const auto channel = [t](int x, int y) {
    return static_cast<std::uint8_t>(x + (y - x) * t + 0.5);
  };
  return Rgb{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// The computed style of a widget in its current state.
Rgb TextColour(GtkWidget* widget) {
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  GdkRGBA colour;
  gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
  return FromRgba(colour);
}

Rgb BackgroundColour(GtkWidget* widget) {
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  GdkRGBA* colour = nullptr;
  gtk_style_context_get(style, gtk_style_context_get_state(style),
                        GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &colour, nullptr);
  const Rgb rgb = FromRgba(*colour);
  gdk_rgba_free(colour);
  return rgb;
}

class EngineOnDisplay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine_.loaded()) << engine_.error();
    ASSERT_EQ(engine_.AttachRaw(nullptr, 0), kAttachOk);  // start from the desktop's look
    window_ = std::make_unique<SkinTestWindow>("岚汐音乐客户端");
    ASSERT_TRUE(window_->Redraw());
  }
  void TearDown() override {
    window_.reset();
    engine_.AttachRaw(nullptr, 0);
  }

  // Points to sample: low in the title bar, below its gloss and above any trim line; high in
  // it, where the gloss lies; and an empty spot of the client area.
  struct Samples {
    int x, title_low_y, title_high_y;
    double title_low_t, title_high_t;  // where they lie in the title bar's gradient, 0 to 1
    int client_x, client_y;
  };
  Samples SamplePoints() const {
    GtkAllocation bar, client;
    gtk_widget_get_allocation(window_->title_bar(), &bar);
    gtk_widget_get_allocation(window_->client(), &client);
    Samples s;
    s.x = bar.x + 12;
    s.title_low_y = bar.y + bar.height * 7 / 10;
    s.title_high_y = bar.y + bar.height / 10;
    s.title_low_t = (s.title_low_y - bar.y + 0.5) / bar.height;
    s.title_high_t = (s.title_high_y - bar.y + 0.5) / bar.height;
    s.client_x = client.x + client.width - 16;
    s.client_y = client.y + client.height - 16;
    return s;
  }

  struct Screen {
    Rgb title_low, title_high, client;
  };
  Screen OnScreen() {
    EXPECT_TRUE(window_->Redraw());
    const Samples s = SamplePoints();
    return {window_->Pixel(s.x, s.title_low_y), window_->Pixel(s.x, s.title_high_y),
            window_->Pixel(s.client_x, s.client_y)};
  }

  // What the screen must show with `theme` in force.
  void ExpectShowing(const Theme& theme, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(theme.image(ImageSlot::kWindowTexture).empty())
        << "this check needs a skin without window texture";
    const Screen screen = OnScreen();
    const Samples s = SamplePoints();
    const Rgb top = theme.colour(ColourRole::kTitleBarTop);
    const Rgb bottom = theme.colour(ColourRole::kTitleBarBottom);
    // The gradient's colour at the sampled row, give or take a row of layout.
    const Rgb expected_low = Lerp(top, bottom, s.title_low_t);
    EXPECT_TRUE(Near(screen.title_low, expected_low, 12))
        << "title bar " << Text(screen.title_low) << ", gradient there " << Text(expected_low);
    // The title bar picture's gloss lies over the upper part: brighter than the bare gradient.
    const Rgb bare_high = Lerp(top, bottom, s.title_high_t);
    EXPECT_GT(Luma(screen.title_high), Luma(bare_high) + 15)
        << "title bar picture not drawn: " << Text(screen.title_high) << " vs gradient "
        << Text(bare_high);
    EXPECT_TRUE(Near(screen.client, theme.colour(ColourRole::kWindowBackground)))
        << "client area " << Text(screen.client) << ", skin "
        << Text(theme.colour(ColourRole::kWindowBackground));
  }

  test::EngineLibrary engine_;
  std::unique_ptr<SkinTestWindow> window_;
};

TEST_F(EngineOnDisplay, SkinsChangeTheScreenAndRemovingTheSkinRestoresIt) {
  const Screen desktop = OnScreen();

  ASSERT_EQ(engine_.Attach(test::ReadCarriedSkin(5)), kAttachOk);
  ExpectShowing(test::LoadCarriedTheme(5), "skin 5");

  ASSERT_EQ(engine_.Attach(test::ReadCarriedSkin(9)), kAttachOk);
  ExpectShowing(test::LoadCarriedTheme(9), "skin 9 in place of skin 5");

  ASSERT_EQ(engine_.AttachRaw(nullptr, 0), kAttachOk);
  const Screen restored = OnScreen();
  EXPECT_TRUE(Near(restored.title_low, desktop.title_low, 0)) << Text(restored.title_low);
  EXPECT_TRUE(Near(restored.title_high, desktop.title_high, 0)) << Text(restored.title_high);
  EXPECT_TRUE(Near(restored.client, desktop.client, 0)) << Text(restored.client);
}

TEST_F(EngineOnDisplay, StylesEachKindOfWidgetWithItsColours) {
  const Theme theme = test::LoadCarriedTheme(5);
  ASSERT_EQ(engine_.Attach(test::ReadCarriedSkin(5)), kAttachOk);
  RunPendingEvents();
  const auto c = [&](ColourRole role) { return Text(theme.colour(role)); };

  EXPECT_EQ(Text(BackgroundColour(window_->window())), c(ColourRole::kWindowBackground));
  EXPECT_EQ(Text(TextColour(window_->client())), c(ColourRole::kWindowText));
  EXPECT_EQ(Text(TextColour(window_->title_bar())), c(ColourRole::kTitleBarText));
  EXPECT_EQ(Text(TextColour(window_->button())), c(ColourRole::kButtonText));
  EXPECT_EQ(Text(BackgroundColour(window_->button())), c(ColourRole::kButtonNormal));
  EXPECT_EQ(Text(TextColour(window_->label())), c(ColourRole::kLabelText));
  EXPECT_EQ(Text(TextColour(window_->link())), c(ColourRole::kLinkText));
  EXPECT_EQ(Text(BackgroundColour(window_->menu())), c(ColourRole::kMenuBackground));
  EXPECT_EQ(Text(TextColour(window_->menu_item())), c(ColourRole::kMenuText));
  EXPECT_EQ(Text(BackgroundColour(window_->menu_separator())), c(ColourRole::kMenuSeparator));

  gtk_widget_set_state_flags(window_->menu_item(), GTK_STATE_FLAG_PRELIGHT, FALSE);
  EXPECT_EQ(Text(BackgroundColour(window_->menu_item())), c(ColourRole::kMenuHoverBackground));
  EXPECT_EQ(Text(TextColour(window_->menu_item())), c(ColourRole::kMenuHoverText));
  gtk_widget_set_state_flags(window_->button(), GTK_STATE_FLAG_PRELIGHT, FALSE);
  EXPECT_EQ(Text(BackgroundColour(window_->button())), c(ColourRole::kButtonHover));
  gtk_widget_set_state_flags(window_->button(), GTK_STATE_FLAG_ACTIVE, FALSE);
  EXPECT_EQ(Text(BackgroundColour(window_->button())), c(ColourRole::kButtonPressed));

  // The skin's font: its family, and its size in points turned into pixels at the screen's
  // resolution, as GTK computes it.
  GtkStyleContext* style = gtk_widget_get_style_context(window_->label());
  PangoFontDescription* font = nullptr;
  gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_FONT, &font,
                        nullptr);
  EXPECT_STREQ(pango_font_description_get_family(font), theme.font_family.c_str());
  pango_font_description_free(font);
  double pixels = 0;
  gtk_style_context_get(style, gtk_style_context_get_state(style), "font-size", &pixels, nullptr);
  double dpi = gdk_screen_get_resolution(gtk_widget_get_screen(window_->label()));
  if (dpi <= 0) dpi = 96;
  EXPECT_NEAR(pixels, theme.font_size_pt * dpi / 72, 0.01);

  // A window made while the skin is in force wears it too, as the secondary windows do.
  const SkinTestWindow later("later");
  EXPECT_EQ(Text(BackgroundColour(later.window())), c(ColourRole::kWindowBackground));
}

// The engine keeps what it made of the last skins shown; going back and forth between skins,
// showing one twice in a row, or after the skin was taken away, the screen shows exactly the
// skin asked for.
TEST_F(EngineOnDisplay, GoingBackToASkinShownBeforeShowsItAgain) {
  const Theme five = test::LoadCarriedTheme(5);
  const Theme nine = test::LoadCarriedTheme(9);
  const std::vector<std::uint8_t> skin_five = test::ReadCarriedSkin(5);
  const std::vector<std::uint8_t> skin_nine = test::ReadCarriedSkin(9);

  ASSERT_EQ(engine_.Attach(skin_five), kAttachOk);
  ASSERT_EQ(engine_.Attach(skin_nine), kAttachOk);
  ASSERT_EQ(engine_.Attach(skin_five), kAttachOk);
  ExpectShowing(five, "skin 5 again after skin 9");
  ASSERT_EQ(engine_.Attach(skin_five), kAttachOk);
  ExpectShowing(five, "skin 5 twice in a row");
  ASSERT_EQ(engine_.Attach(skin_nine), kAttachOk);
  ExpectShowing(nine, "skin 9 again");

  ASSERT_EQ(engine_.AttachRaw(nullptr, 0), kAttachOk);
  ASSERT_EQ(engine_.Attach(skin_nine), kAttachOk);
  ExpectShowing(nine, "skin 9 after the skin was taken away");

  // Four other skins push both out of the engine's memory: read afresh, they show as before.
  for (const int other : {1, 6, 7, 8}) {
    ASSERT_EQ(engine_.Attach(test::ReadCarriedSkin(other)), kAttachOk) << "skin " << other;
  }
  ASSERT_EQ(engine_.Attach(skin_five), kAttachOk);
  ExpectShowing(five, "skin 5 after four others");
  ASSERT_EQ(engine_.Attach(skin_nine), kAttachOk);
  ExpectShowing(nine, "skin 9 after five others");
}

// Two skins that differ only in one colour are two skins.
TEST_F(EngineOnDisplay, ASkinDifferingInOneColourIsNotTakenForOneShownBefore) {
  std::vector<std::vector<std::uint8_t>> files;
  std::vector<std::string> backgrounds;
  for (const std::uint8_t red : {0x20, 0xC0}) {
    test::ContentDraft draft = test::ValidContent();
    draft.Find("COLR")->payload[0] = red;  // the window background's red
    files.push_back(test::PackSheFile(draft.Encode()));
    Theme theme = test::ExpectedValidTheme();
    theme.colours[0].r = red;
    backgrounds.push_back(Text(theme.colour(ColourRole::kWindowBackground)));
  }
  for (const std::size_t i : {0u, 1u, 0u, 1u}) {
    ASSERT_EQ(engine_.Attach(files[i]), kAttachOk);
    RunPendingEvents();
    EXPECT_EQ(Text(BackgroundColour(window_->window())), backgrounds[i]) << "skin " << i;
  }
}

// A form's stored colour, set by the backend above the skin, stays in force under any skin.
TEST_F(EngineOnDisplay, StoredColoursOfAFormStayAboveTheSkin) {
  const GObjectPtr<GtkCssProvider> stored(gtk_css_provider_new());
  gtk_css_provider_load_from_data(stored.get(), "label { color: #00ff00; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window_->label()),
                                 GTK_STYLE_PROVIDER(stored.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  for (const int skin : {5, 9}) {
    ASSERT_EQ(engine_.Attach(test::ReadCarriedSkin(skin)), kAttachOk);
    EXPECT_EQ(Text(TextColour(window_->label())), "#00ff00") << "skin " << skin;
  }
}

TEST_F(EngineOnDisplay, RefusedSkinsChangeNothing) {
  const Theme theme = test::LoadCarriedTheme(5);
  ASSERT_EQ(engine_.Attach(test::ReadCarriedSkin(5)), kAttachOk);
  const Screen before = OnScreen();
  const std::string background = Text(theme.colour(ColourRole::kWindowBackground));
  const std::string title_text = Text(theme.colour(ColourRole::kTitleBarText));

  for (const test::RefusedCall& call : test::RefusedCalls()) {
    EXPECT_EQ(test::Call(engine_, call), call.expected) << call.what;
    RunPendingEvents();
    EXPECT_EQ(Text(BackgroundColour(window_->window())), background) << call.what;
    EXPECT_EQ(Text(TextColour(window_->title_bar())), title_text) << call.what;
  }
  const Screen after = OnScreen();
  EXPECT_TRUE(Near(after.title_low, before.title_low, 0));
  EXPECT_TRUE(Near(after.title_high, before.title_high, 0));
  EXPECT_TRUE(Near(after.client, before.client, 0));
}

}  // namespace
}  // namespace lx::engine

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
