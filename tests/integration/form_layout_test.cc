// The backend builds a stored form as the form says: the whole window at its stored place and
// size, every control at its stored place relative to its parent, clipped by that parent, in its
// stored colours, with its pictures; a picture button lights up under the pointer.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "desktop_test_support.h"
#include "platform/gtk/glib_ptr.h"
#include "platform/gtk/widget_style.h"

namespace lx::test {
namespace {

constexpr Rgb kMagenta{0xFF, 0x00, 0xFF};
constexpr Rgb kRed{0xE0, 0x00, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xE0};
constexpr Rgb kYellow{0xF0, 0xF0, 0x00};
constexpr Rgb kCyan{0x00, 0xE0, 0xE0};
constexpr Rgb kGreenText{0x00, 0x80, 0x00};
constexpr Rgb kButtonNormal{0xC0, 0x40, 0x00};
constexpr Rgb kButtonLit{0x00, 0x40, 0xC0};

int g_buttonClicks = 0;
void OnTestButtonClicked(Shell&) { ++g_buttonClicks; }

const Font kLabelFont{.face = "宋体-PUA", .height = -16, .weight = 700, .charset = 134};

// The pictures live as long as the forms that point at them.
struct Pictures {
  std::vector<std::uint8_t> backdrop = TwoColourJpeg(250, 150, kRed, kBlue);  // wider than its box
  std::vector<std::uint8_t> inner = SolidBmp(100, 80, kYellow);
  std::vector<std::uint8_t> corner = SolidBmp(50, 50, kCyan);
  std::vector<std::uint8_t> buttonNormal = SolidBmp(47, 25, kButtonNormal);
  std::vector<std::uint8_t> buttonLit = SolidBmp(47, 25, kButtonLit);
};

enum Control : std::size_t {
  kBackdrop, kInner, kLabel, kButton, kCorner, kLink, kMenu, kHidden, kUnder, kControlCount
};

struct LayoutForm {
  Pictures pictures;
  std::array<ControlForm, kControlCount> controls{};
  WindowForm window;

  LayoutForm() {
    // Starts above and left of the client area: negative offsets.
    controls[kBackdrop] = ControlForm{.name = "Backdrop", .kind = ControlKind::PictureBox,
                                      .left = -8, .top = -16, .width = 200, .height = 150,
                                      .picture = BytesOf(pictures.backdrop)};
    // Inside the backdrop, reaching past its right and bottom edges.
    controls[kInner] = ControlForm{.name = "Inner", .kind = ControlKind::PictureBox,
                                   .parent = kBackdrop, .left = 150, .top = 100, .width = 100,
                                   .height = 80, .picture = BytesOf(pictures.inner)};
    controls[kLabel] = ControlForm{.name = "Label", .kind = ControlKind::Label, .left = 220,
                                   .top = 20, .width = 150, .height = 40,
                                   .text = "当前版本：LX\r\n  ", .textColor = Color{0, 0x80, 0},
                                   .font = &kLabelFont};
    controls[kButton] = ControlForm{.name = "Button", .kind = ControlKind::PictureButton,
                                    .left = 220, .top = 100, .width = 47, .height = 25,
                                    .pointer = Pointer::Hand,
                                    .images = {BytesOf(pictures.buttonNormal),
                                               BytesOf(pictures.buttonLit), {}, {}},
                                    .onClicked = OnTestButtonClicked};
    // Reaching past the client area's right and bottom edges.
    controls[kCorner] = ControlForm{.name = "Corner", .kind = ControlKind::PictureBox,
                                    .left = 370, .top = 220, .width = 50, .height = 50,
                                    .picture = BytesOf(pictures.corner)};
    controls[kLink] = ControlForm{.name = "Link", .kind = ControlKind::HyperlinkBox, .left = 220,
                                  .top = 160, .width = 84, .height = 34, .text = "更新升级",
                                  .url = "http://127.0.0.1:9/unused", .font = &kLabelFont,
                                  .linkColors = {Color{0, 0, 0xFF}, Color{0x80, 0, 0},
                                                 Color{0xFF, 0xFF, 0xFF}, Color{0xD8, 0xD8, 0}}};
    controls[kMenu] = ControlForm{.name = "Menu", .kind = ControlKind::ExtendedMenu, .left = 10,
                                  .top = 10, .width = 24, .height = 32, .visible = false};
    controls[kHidden] = ControlForm{.name = "Hidden", .kind = ControlKind::Label, .left = 300,
                                    .top = 200, .width = 60, .height = 20, .visible = false,
                                    .text = "hidden"};
    // Stored after the corner box and overlapping it, yet beneath it: labels lie on the ground.
    controls[kUnder] = ControlForm{.name = "Under", .kind = ControlKind::Label, .left = 370,
                                   .top = 220, .width = 30, .height = 34, .text = "遮遮\r\n遮遮",
                                   .textColor = Color{0, 0x80, 0}, .font = &kLabelFont};
    window = WindowForm{.name = "LayoutWindow", .left = 40, .top = 60, .width = 400,
                        .height = 300, .background = Color{0xFF, 0x00, 0xFF},
                        .controls = controls};
  }
};

class FormLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skin that tries to recolour everything: the stored colours must stay.
    skin_.reset(gtk_css_provider_new());
    gtk_css_provider_load_from_data(
        skin_.get(),
        "label { color: #FF0000; } .lx-client { background-color: #0000FF; }", -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(skin_.get()),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    backend_.platform.LoadStartWindow(form_.window);
    built_ = backend_.platform.FindLoadedWindow(form_.window);
    ASSERT_NE(built_, nullptr);
    ASSERT_TRUE(WaitUntilPainted(built_->window));
  }

  void TearDown() override {
    gtk_style_context_remove_provider_for_screen(gdk_screen_get_default(),
                                                 GTK_STYLE_PROVIDER(skin_.get()));
  }

  GtkWidget* control(Control c) const { return built_->controls[c]; }

  // The client area's top-left corner on the screen.
  GdkPoint ClientOrigin() const { return ScreenPoint(built_->client); }

  gtk::GObjectPtr<GtkCssProvider> skin_;
  LayoutForm form_;
  BackendUnderTest backend_;
  const gtk::BuiltWindow* built_ = nullptr;
};

TEST_F(FormLayoutTest, TheWholeWindowHasTheStoredPlaceAndSize) {
  GdkRectangle frame;
  gdk_window_get_frame_extents(gtk_widget_get_window(built_->window), &frame);
  EXPECT_EQ(frame.x, 40);
  EXPECT_EQ(frame.y, 60);
  EXPECT_EQ(frame.width, 400);
  EXPECT_EQ(frame.height, 300);

  // The title bar takes the top of it; the client area is all that remains.
  GtkAllocation title, client;
  gtk_widget_get_allocation(built_->titleBar, &title);
  gtk_widget_get_allocation(built_->client, &client);
  EXPECT_GT(title.height, 0);
  EXPECT_EQ(client.width, 400);
  EXPECT_EQ(title.height + client.height, 300);
  const GdkPoint origin = ClientOrigin();
  EXPECT_EQ(origin.x, 40);
  EXPECT_EQ(origin.y, 60 + title.height);
}

TEST_F(FormLayoutTest, ControlsStandAtTheirStoredPlacesRelativeToTheirParents) {
  struct Case {
    Control control;
    int x, y;  // relative to the client area: the parents' offsets added up
    int width, height;
  };
  const Case cases[] = {
      {kBackdrop, -8, -16, 200, 150},
      {kInner, -8 + 150, -16 + 100, 100, 80},
      {kLabel, 220, 20, 150, 40},
      {kButton, 220, 100, 47, 25},
      {kCorner, 370, 220, 50, 50},
      {kLink, 220, 160, 84, 34},
      {kUnder, 370, 220, 30, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(form_.controls[c.control].name);
    GtkWidget* widget = control(c.control);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(gtk_widget_get_mapped(widget));
    int x = 0, y = 0;
    ASSERT_TRUE(gtk_widget_translate_coordinates(widget, built_->client, 0, 0, &x, &y));
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(gtk_widget_get_allocated_width(widget), c.width);
    EXPECT_EQ(gtk_widget_get_allocated_height(widget), c.height);
  }
  // The inner box stands in the backdrop, not in the client area.
  EXPECT_EQ(gtk_widget_get_parent(control(kInner)), control(kBackdrop));
  EXPECT_EQ(control(kMenu), nullptr);  // nothing to show on this desktop
  ASSERT_NE(control(kHidden), nullptr);
  EXPECT_FALSE(gtk_widget_get_visible(control(kHidden)));
}

TEST_F(FormLayoutTest, ParentsClipTheirControlsAndPicturesShowAtNaturalSize) {
  const GdkPoint origin = ClientOrigin();
  const ScreenShot shot(origin.x, origin.y, 400, gtk_widget_get_allocated_height(built_->client));
  struct Probe {
    int x, y;  // in the client area
    Rgb expected;
    const char* why;
  };
  const Probe probes[] = {
      {0, 0, kRed, "the backdrop's picture, shifted by its negative offset"},
      {100, 50, kRed, "left half of the backdrop's picture"},
      {130, 50, kBlue, "right half of the picture: drawn at natural size, not squeezed"},
      {190, 50, kBlue, "the picture's right part, up to the box's edge"},
      {196, 50, kMagenta, "past the backdrop's right edge: cut off, the window's own colour"},
      {150, 100, kYellow, "the inner box, inside the backdrop"},
      {195, 100, kMagenta, "the inner box past its parent's edge: clipped by the parent"},
      {150, 140, kMagenta, "below the backdrop's bottom edge: the inner box is clipped"},
      {210, 240, kMagenta, "where no control stands: the stored background colour"},
      {385, 235, kCyan, "the corner box, inside the client area"},
      {300, 182, Rgb{0xFF, 0xFF, 0xFF}, "the link's ground, its third colour"},
  };
  for (const Probe& p : probes) {
    const Rgb seen = shot.At(p.x, p.y);
    EXPECT_TRUE(Near(seen, p.expected, 24))
        << p.why << ": at " << p.x << "," << p.y << " saw " << Describe(seen) << ", expected "
        << Describe(p.expected);
  }
}

TEST_F(FormLayoutTest, ALabelLiesBeneathTheControlsItOverlaps) {
  // The corner box's part inside the client area, where the label stored after it also stands.
  const GdkPoint corner = ScreenPoint(control(kCorner));
  const ScreenShot shot(corner.x, corner.y, 30, 34);
  int notCyan = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) notCyan += Near(shot.At(x, y), kCyan, 24) ? 0 : 1;
  }
  EXPECT_EQ(notCyan, 0) << "the label shows through the picture box";
}

TEST_F(FormLayoutTest, LabelsKeepTheirStoredColourWhateverTheSkin) {
  GtkWidget* label = control(kLabel);
  const GdkPoint at = ScreenPoint(label);
  const ScreenShot shot(at.x, at.y, 150, 40);
  // Bold 16-pixel characters draw solid strokes of the stored colour.
  EXPECT_GT(shot.Count(kGreenText), 40);
  EXPECT_EQ(shot.Count(Rgb{0xFF, 0, 0}, 64), 0) << "the skin's label colour leaked through";
  // The text is laid out from the top-left corner in the stored font's bold weight.
  PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(label));
  const PangoFontDescription* font = pango_layout_get_font_description(layout);
  PangoContext* context = pango_layout_get_context(layout);
  const PangoFontDescription* used =
      font != nullptr ? font : pango_context_get_font_description(context);
  EXPECT_EQ(pango_font_description_get_weight(used), PANGO_WEIGHT_BOLD);
  EXPECT_EQ(pango_font_description_get_size(used) / PANGO_SCALE, 12)  // 16 px at 96 dpi
      << pango_font_description_to_string(used);
  EXPECT_EQ(pango_layout_get_line_count(layout), 2) << "CR LF is one line break";
}

TEST_F(FormLayoutTest, APictureButtonLightsUpUnderThePointerAndRunsItsHandler) {
  GtkWidget* button = control(kButton);
  const GdkPoint centre = ScreenPoint(button, 23, 12);
  auto seen = [&] { return ScreenShot(centre.x, centre.y, 1, 1).At(0, 0); };
  EXPECT_TRUE(Near(seen(), kButtonNormal)) << Describe(seen());

  MovePointerTo(centre);
  EXPECT_TRUE(RunUntil([&] {
    gdk_display_sync(gdk_display_get_default());
    return Near(seen(), kButtonLit);
  })) << "image 2 under the pointer, saw " << Describe(seen());

  g_buttonClicks = 0;
  ClickButton(1);
  EXPECT_TRUE(RunUntil([] { return g_buttonClicks == 1; }));

  MovePointerTo(ScreenPoint(built_->client, 210, 240));
  EXPECT_TRUE(RunUntil([&] {
    gdk_display_sync(gdk_display_get_default());
    return Near(seen(), kButtonNormal);
  })) << "image 1 once the pointer has left, saw " << Describe(seen());
  EXPECT_EQ(g_buttonClicks, 1);
}

TEST_F(FormLayoutTest, ALinkShowsItsCaptionInTheColourOfItsState) {
  constexpr Rgb kUnvisited{0, 0, 0xFF}, kHover{0xD8, 0xD8, 0};
  GtkWidget* link = control(kLink);
  const GdkPoint at = ScreenPoint(link);
  auto shot = [&] {
    gdk_display_sync(gdk_display_get_default());
    return ScreenShot(at.x, at.y, 84, 34);
  };
  EXPECT_GT(shot().Count(kUnvisited), 30);
  EXPECT_EQ(shot().Count(kHover), 0);

  MovePointerTo(ScreenPoint(link, 40, 17));
  EXPECT_TRUE(RunUntil([&] { return shot().Count(kHover) > 30 && shot().Count(kUnvisited) == 0; }))
      << "under the pointer the caption takes the fourth colour";

  MovePointerTo(ScreenPoint(built_->client, 210, 240));
  EXPECT_TRUE(RunUntil([&] { return shot().Count(kUnvisited) > 30 && shot().Count(kHover) == 0; }));
}

// The cursor the X server shows over the widget's input: its own window's, or for a windowless
// widget (a button) the input window it keeps in its parent's window.
GdkCursor* CursorOver(GtkWidget* widget) {
  GdkWindow* window = gtk_widget_get_window(widget);
  if (gtk_widget_get_has_window(widget)) return gdk_window_get_cursor(window);
  for (GList* child = gdk_window_peek_children(window); child != nullptr; child = child->next) {
    gpointer owner = nullptr;
    gdk_window_get_user_data(GDK_WINDOW(child->data), &owner);
    if (owner == widget) return gdk_window_get_cursor(GDK_WINDOW(child->data));
  }
  ADD_FAILURE() << "no input window of its own";
  return nullptr;
}

TEST_F(FormLayoutTest, TheHandPointerShowsWhereItIsStoredAndTheDefaultElsewhere) {
  // GDK hands out one cursor per name and display.
  gtk::GObjectPtr<GdkCursor> hand(gdk_cursor_new_from_name(gdk_display_get_default(), "pointer"));
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(CursorOver(control(kLink)), hand.get()) << "a link always shows the hand";
  EXPECT_EQ(CursorOver(control(kButton)), hand.get());
  // No cursor of their own: the X server shows the default one.
  EXPECT_EQ(CursorOver(built_->client), nullptr);
  EXPECT_EQ(CursorOver(control(kBackdrop)), nullptr);
  EXPECT_EQ(CursorOver(control(kCorner)), nullptr);

  // A window with the hand stored shows it over its whole client area.
  WindowForm handWindow{.name = "HandWindow", .left = 500, .top = 60, .width = 200,
                        .height = 150, .pointer = Pointer::Hand};
  backend_.platform.LoadWindow(handWindow, form_.window, true);
  const gtk::BuiltWindow* built = backend_.platform.FindLoadedWindow(handWindow);
  ASSERT_NE(built, nullptr);
  ASSERT_TRUE(WaitUntilPainted(built->window));
  EXPECT_EQ(CursorOver(built->client), hand.get());
  backend_.platform.DestroyLoadedWindow(handWindow);
}

TEST_F(FormLayoutTest, TheCaptionIsShownExactlyAsWritten) {
  const std::string caption = std::string("岚汐音乐客户端 LX Beta1.1") + std::string(12, ' ') +
                              "公司" + std::string(13, ' ') + "www.lanxi.example";
  backend_.platform.SetWindowCaption(form_.window, caption);
  EXPECT_EQ(gtk_header_bar_get_title(GTK_HEADER_BAR(built_->titleBar)), caption);
  EXPECT_EQ(gtk_window_get_title(GTK_WINDOW(built_->window)), caption);
  GtkStyleContext* style = gtk_widget_get_style_context(built_->titleBar);
  EXPECT_TRUE(gtk_style_context_has_class(style, "lx-titlebar"));
}

}  // namespace
}  // namespace lx::test
