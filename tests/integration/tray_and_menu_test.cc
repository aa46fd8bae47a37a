// The tray icon and its popup menu, in a real XEmbed tray (trayer): the user's clicks arrive as
// tray event kinds, the menu is built from the stored tree and runs the handlers of what is
// chosen, and closing the start window while the tray holds the icon only hides it.
#include <gtest/gtest.h>
#include <gtk/gtkx.h>

#include <array>
#include <string>
#include <vector>

#include "desktop_test_support.h"
#include "platform/gtk/popup_menu.h"

namespace lx::test {
namespace {

struct Recorded {
  std::vector<std::int32_t> kinds;
  int open = 0, helpHeader = 0, ask = 0, quit = 0;
};
Recorded g_recorded;
gtk::GtkPlatform* g_platform = nullptr;
const WindowForm* g_startForm = nullptr;

void OnOpen(Shell&) { ++g_recorded.open; }
void OnHelpHeader(Shell&) { ++g_recorded.helpHeader; }
void OnAsk(Shell&) { ++g_recorded.ask; }
void OnQuit(Shell&) { ++g_recorded.quit; }

const std::array<MenuItem, 10> kTree{{
    {.depth = 0, .text = "Root", .shown = false},
    {.depth = 1, .text = "-"},
    {.depth = 1, .text = "Open", .onSelected = OnOpen},
    {.depth = 1, .text = "Help", .onSelected = OnHelpHeader},
    {.depth = 2, .text = "Ask", .onSelected = OnAsk},
    {.depth = 2, .text = "Plain"},
    {.depth = 1, .text = "Looks"},
    {.depth = 2, .text = "Vista"},
    {.depth = 1, .text = "Invisible", .onSelected = OnQuit, .shown = false},
    {.depth = 1, .text = "Quit", .onSelected = OnQuit},
}};

// Answers tray events the way the program does: 3 pops the menu up, 2 shows the window.
void OnTrayEvent(Shell& shell, std::int32_t kind) {
  g_recorded.kinds.push_back(kind);
  if (kind == 3) shell.platform.PopUpTrayMenu(*g_startForm, kTree[0]);
  if (kind == 2) shell.platform.SetWindowVisible(*g_startForm, true);
}

// The icon bytes: a 32 x 32 ICO made on the spot.
std::vector<std::uint8_t> TrayIconFile() {
  gtk::GObjectPtr<GdkPixbuf> picture(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 32, 32));
  gdk_pixbuf_fill(picture.get(), 0xFF8000FF);
  gchar* buffer = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(picture.get(), &buffer, &size, "ico", nullptr, nullptr);
  std::vector<std::uint8_t> file(buffer, buffer + size);
  g_free(buffer);
  return file;
}

std::vector<std::string> EntryTexts(GtkWidget* menu) {
  std::vector<std::string> texts;
  GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
  for (GList* c = children; c != nullptr; c = c->next) {
    GtkWidget* entry = GTK_WIDGET(c->data);
    if (GTK_IS_SEPARATOR_MENU_ITEM(entry)) {
      texts.push_back("-");
    } else {
      texts.push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(entry)));
    }
  }
  g_list_free(children);
  return texts;
}

GtkWidget* EntryNamed(GtkWidget* menu, const std::string& text) {
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
  for (GList* c = children; c != nullptr; c = c->next) {
    if (!GTK_IS_SEPARATOR_MENU_ITEM(c->data) &&
        text == gtk_menu_item_get_label(GTK_MENU_ITEM(c->data))) {
      found = GTK_WIDGET(c->data);
    }
  }
  g_list_free(children);
  return found;
}

void SendKeys(const std::string& keys) {
  const std::string command = "xdotool key --delay 60 " + keys;
  g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, nullptr, nullptr);
}

TEST(TrayEventKindTest, EachPressHasItsKind) {
  struct Case {
    GdkEventType type;
    guint button;
    std::optional<std::int32_t> kind;
  };
  const Case cases[] = {
      {GDK_BUTTON_PRESS, 1, 1},         {GDK_2BUTTON_PRESS, 1, 2},
      {GDK_BUTTON_PRESS, 3, 3},         {GDK_BUTTON_PRESS, 2, 4},
      {GDK_3BUTTON_PRESS, 1, std::nullopt}, {GDK_2BUTTON_PRESS, 3, std::nullopt},
      {GDK_BUTTON_PRESS, 8, std::nullopt},
  };
  for (const Case& c : cases) {
    GdkEventButton press{};
    press.type = c.type;
    press.button = c.button;
    EXPECT_EQ(gtk::TrayEventKind(press), c.kind) << "type " << c.type << " button " << c.button;
  }
}

TEST(PopupMenuTest, TheEntriesUnderTheRootFormTheMenuAndItsSubmenus) {
  BackendUnderTest backend;
  gtk::OwnedWidget menu = gtk::BuildPopupMenu(kTree, 0, backend.shell);
  EXPECT_EQ(EntryTexts(menu.get()),
            (std::vector<std::string>{"-", "Open", "Help", "Looks", "Quit"}));
  GtkWidget* help = gtk_menu_item_get_submenu(GTK_MENU_ITEM(EntryNamed(menu.get(), "Help")));
  GtkWidget* looks = gtk_menu_item_get_submenu(GTK_MENU_ITEM(EntryNamed(menu.get(), "Looks")));
  ASSERT_NE(help, nullptr);
  ASSERT_NE(looks, nullptr);
  EXPECT_EQ(EntryTexts(help), (std::vector<std::string>{"Ask", "Plain"}));
  EXPECT_EQ(EntryTexts(looks), (std::vector<std::string>{"Vista"}));
  EXPECT_EQ(gtk_menu_item_get_submenu(GTK_MENU_ITEM(EntryNamed(menu.get(), "Open"))), nullptr);

  // Choosing runs the entry's own handler and nothing else; an entry without one does nothing.
  g_recorded = {};
  gtk_menu_item_activate(GTK_MENU_ITEM(EntryNamed(menu.get(), "Open")));
  gtk_menu_item_activate(GTK_MENU_ITEM(EntryNamed(help, "Plain")));
  gtk_menu_item_activate(GTK_MENU_ITEM(EntryNamed(looks, "Vista")));
  gtk_menu_item_activate(GTK_MENU_ITEM(EntryNamed(menu.get(), "Open")));
  EXPECT_EQ(g_recorded.open, 2);
  EXPECT_EQ(g_recorded.ask + g_recorded.quit + g_recorded.helpHeader, 0);
}

// A session with a tray: trayer runs for the whole suite, started again if a test stopped it.
class TrayTest : public ::testing::Test {
 public:
  void ClickIcon(const std::string& clicks) {
    MovePointerTo(IconCentre());
    const std::string command = "xdotool click " + clicks;
    g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, nullptr, nullptr);
  }

 protected:
  static void SetUpTestSuite() { StartTray(); }
  static void TearDownTestSuite() { StopTray(); }

  static void StartTray() {
    GError* error = nullptr;
    tray_ = g_subprocess_new(GSubprocessFlags(G_SUBPROCESS_FLAGS_STDOUT_SILENCE |
                                              G_SUBPROCESS_FLAGS_STDERR_SILENCE),
                             &error, "trayer", "--edge", "top", "--align", "right",
                             "--widthtype", "request", "--height", "32", "--SetDockType",
                             "true", nullptr);
    if (error != nullptr) g_error_free(error);
  }
  static void StopTray() {
    if (tray_ == nullptr) return;
    g_subprocess_force_exit(tray_);
    g_subprocess_wait(tray_, nullptr, nullptr);
    g_object_unref(tray_);
    tray_ = nullptr;
  }

  void SetUp() override {
    if (tray_ == nullptr) StartTray();
    ASSERT_NE(tray_, nullptr) << "trayer did not start";
    g_recorded = {};
    g_platform = &backend_.platform;
    g_startForm = &start_;
    backend_.platform.LoadStartWindow(start_);
    ASSERT_TRUE(WaitUntilPainted(Window()));
    backend_.platform.SetTrayIcon(start_, BytesOf(iconFile_), kTip);
    const gtk::TrayIcon* icon = backend_.platform.FindTrayIcon(start_);
    ASSERT_NE(icon, nullptr);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gchar* tip = gtk_status_icon_get_tooltip_text(icon->widget());
    G_GNUC_END_IGNORE_DEPRECATIONS
    EXPECT_STREQ(tip, kTip);
    g_free(tip);
    // The tray embeds the icon, then sizes and maps it.
    ASSERT_TRUE(RunUntil([&] {
      const GdkRectangle area = IconArea();
      GtkWidget* plug = IconPlug();
      return icon->IsEmbedded() && area.width >= 16 && area.height >= 16 && plug != nullptr &&
             gtk_widget_get_mapped(plug);
    })) << "the tray did not embed the icon";
  }

  GtkWidget* Window() const { return backend_.platform.FindLoadedWindow(start_)->window; }

  GdkRectangle IconArea() const {
    GdkRectangle area{};
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_status_icon_get_geometry(backend_.platform.FindTrayIcon(start_)->widget(), nullptr,
                                 &area, nullptr);
    G_GNUC_END_IGNORE_DEPRECATIONS
    return area;
  }

  GdkPoint IconCentre() const {
    const GdkRectangle area = IconArea();
    return GdkPoint{area.x + area.width / 2, area.y + area.height / 2};
  }

  // The window GtkStatusIcon embeds in the tray.
  GtkWidget* IconPlug() const {
    GtkWidget* plug = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr; t = t->next) {
      if (GTK_IS_PLUG(t->data)) plug = GTK_WIDGET(t->data);
    }
    g_list_free(toplevels);
    return plug;
  }

  static constexpr const char* kTip = "岚汐音乐客户端";
  static GSubprocess* tray_;
  std::vector<std::uint8_t> iconFile_ = TrayIconFile();
  WindowForm start_{.name = "Start", .left = 100, .top = 100, .width = 400, .height = 300,
                    .menu = kTree, .onTrayEvent = OnTrayEvent};
  BackendUnderTest backend_;
};

GSubprocess* TrayTest::tray_ = nullptr;

TEST_F(TrayTest, ClicksOnTheIconArriveAsTheirKinds) {
  struct Case {
    const char* clicks;  // xdotool click arguments
    std::vector<std::int32_t> kinds;
  };
  // A double click is first two single clicks, then kind 2 once.
  const Case cases[] = {
      {"1", {1}},
      {"2", {4}},
      {"--repeat 2 --delay 80 1", {1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks);
    g_recorded.kinds.clear();
    ClickIcon(c.clicks);
    EXPECT_TRUE(RunUntil([&] { return g_recorded.kinds.size() >= c.kinds.size(); }));
    // Whatever else might still come in (it must not).
    backend_.platform.ProcessPendingEvents();
    EXPECT_EQ(g_recorded.kinds, c.kinds);
  }
}

TEST_F(TrayTest, ARightClickPopsTheMenuUpAndTheKeyboardChoosesInIt) {
  ClickIcon("3");
  ASSERT_TRUE(RunUntil([&] {
    GtkWidget* menu = backend_.platform.FindPopupMenu(start_, kTree[0]);
    return menu != nullptr && gtk_widget_get_mapped(menu);
  })) << "no menu popped up";
  EXPECT_EQ(g_recorded.kinds, std::vector<std::int32_t>{3});
  GtkWidget* menu = backend_.platform.FindPopupMenu(start_, kTree[0]);

  // Open, Help, then into Help's submenu: opening it runs the header's handler.
  SendKeys("Down Down Right");
  EXPECT_TRUE(RunUntil([] { return g_recorded.helpHeader == 1; }));
  SendKeys("Return");  // "Ask", the submenu's first entry
  EXPECT_TRUE(RunUntil([] { return g_recorded.ask == 1; }));
  EXPECT_TRUE(RunUntil([&] { return !gtk_widget_get_mapped(menu); }));
  EXPECT_EQ(g_recorded.helpHeader, 1) << "choosing in the submenu does not run the header again";
  EXPECT_EQ(g_recorded.open + g_recorded.quit, 0);

  // The same menu pops up again, and its header runs again when its submenu opens again.
  ClickIcon("3");
  ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(menu); }));
  EXPECT_EQ(backend_.platform.FindPopupMenu(start_, kTree[0]), menu);
  SendKeys("Down Down Right");
  EXPECT_TRUE(RunUntil([] { return g_recorded.helpHeader == 2; }));
  SendKeys("Escape Escape");
  EXPECT_TRUE(RunUntil([&] { return !gtk_widget_get_mapped(menu); }));
  EXPECT_EQ(g_recorded.ask, 1);
}

TEST_F(TrayTest, ClosingTheStartWindowHidesItAndADoubleClickBringsItBack) {
  GtkWidget* window = Window();
  GdkRectangle before;
  gdk_window_get_frame_extents(gtk_widget_get_window(window), &before);
  bool timedOut = false;
  const gulong onHide = g_signal_connect(
      window, "hide", G_CALLBACK(+[](GtkWidget*, gpointer self) {
        // The loop must still run: the double click is answered inside it.
        g_idle_add(
            [](gpointer t) -> gboolean {
              static_cast<TrayTest*>(t)->ClickIcon("--repeat 2 --delay 80 1");
              return G_SOURCE_REMOVE;
            },
            self);
      }),
      this);
  const gulong onShow = g_signal_connect(
      window, "show", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }), nullptr);
  g_idle_add(
      [](gpointer w) -> gboolean {
        gtk_window_close(GTK_WINDOW(w));
        return G_SOURCE_REMOVE;
      },
      window);
  const guint guard = g_timeout_add_seconds(
      60,
      [](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        gtk_main_quit();
        return G_SOURCE_REMOVE;
      },
      &timedOut);
  backend_.platform.RunMessageLoop(0);
  if (!timedOut) g_source_remove(guard);
  // The window is hidden again as it is destroyed: that must click nothing.
  g_signal_handler_disconnect(window, onHide);
  g_signal_handler_disconnect(window, onShow);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(gtk_widget_get_visible(window));
  EXPECT_EQ(g_recorded.kinds, (std::vector<std::int32_t>{1, 1, 2}));
  // Back where it was, as large as it was.
  ASSERT_TRUE(WaitUntilPainted(window));
  GdkRectangle after;
  gdk_window_get_frame_extents(gtk_widget_get_window(window), &after);
  EXPECT_TRUE(gdk_rectangle_equal(&before, &after))
      << after.x << "," << after.y << " " << after.width << "x" << after.height;
}

TEST_F(TrayTest, AHiddenStartWindowComesBackWhenTheTrayGoesAway) {
  GtkWidget* window = Window();
  gtk_window_close(GTK_WINDOW(window));
  ASSERT_TRUE(RunUntil([&] { return !gtk_widget_get_visible(window); }));
  ASSERT_TRUE(backend_.platform.FindTrayIcon(start_)->IsEmbedded());

  // The tray ends: the icon is out of reach, and the window must not be.
  StopTray();
  EXPECT_TRUE(RunUntil([&] { return gtk_widget_get_visible(window); }))
      << "the window stayed hidden with no tray to bring it back";
  EXPECT_FALSE(backend_.platform.FindTrayIcon(start_)->IsEmbedded());
  EXPECT_TRUE(g_recorded.kinds.empty());
}

}  // namespace
}  // namespace lx::test
