// Windows come and go as the program asks: the start window is shown before its created handler
// runs, a loaded window is never built twice, a window closed by its frame is gone, and closing
// the start window with no tray to come back from ends the message loop.
#include <gtest/gtest.h>

#include <array>

#include "desktop_test_support.h"

namespace lx::test {
namespace {

// Each test builds a fresh backend, and its constructor points the file-level globals at that
// backend's platform and start form, so that OnStartCreated, which only gets a Shell, can look the
// start window up while it loads. Tests drive the platform through its load, show, destroy and
// message-loop calls, then check the GTK widgets that FindLoadedWindow returns. A secondary window
// is loaded only after the start window, with the start form passed as its owner. Destroy signals
// and idle sources act as the user closing a window or as events arriving.
struct Observed {
  int created = 0;
  bool shownWhenCreated = false;
};
// Written by OnStartCreated and read by the assertions; the fixture constructor resets it, so a
// count from an earlier test cannot carry over.
Observed g_observed;
// These point into the current fixture and are valid only while it lives, so only handlers run
// during a test read them.
gtk::GtkPlatform* g_platform = nullptr;
const WindowForm* g_startForm = nullptr;

// Runs as the start form's created handler. Each call is counted, and the handler records whether
// the window was already loaded and visible at that moment; a null lookup counts as not shown.
void OnStartCreated(Shell&) {
  ++g_observed.created;
  const gtk::BuiltWindow* built = g_platform->FindLoadedWindow(*g_startForm);
  g_observed.shownWhenCreated = built != nullptr && gtk_widget_get_visible(built->window);
}

class WindowLifecycleTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the addresses taken here are this fixture's own.
  WindowLifecycleTest() {
    g_observed = {};
    g_platform = &backend_.platform;
    g_startForm = &start_;
  }

  // Null when the form is not loaded, which the tests use to check that a window is gone.
  GtkWidget* WindowOf(const WindowForm& form) const {
    const gtk::BuiltWindow* built = backend_.platform.FindLoadedWindow(form);
    return built != nullptr ? built->window : nullptr;
  }

  // The only form with an onCreated handler, so g_observed counts start-window creations alone.
  WindowForm start_{.name = "Start", .left = 100, .top = 100, .width = 500, .height = 400,
                    .background = Color{0x20, 0x20, 0x20}, .onCreated = OnStartCreated};
  WindowForm secondary_{.name = "Secondary", .left = 50, .top = 50, .width = 300, .height = 160,
                        .caption = "Hello 您确认 ？"};
  BackendUnderTest backend_;
};

// Counts every GTK toplevel, not just loaded forms, so a copy the platform built without
// registering it would still show. Only the list is freed.
std::size_t CountToplevels() {
  GList* toplevels = gtk_window_list_toplevels();
  const std::size_t count = g_list_length(toplevels);
  g_list_free(toplevels);
  return count;
}

TEST_F(WindowLifecycleTest, TheStartWindowIsShownBeforeItsCreatedHandlerRunsOnce) {
  backend_.platform.LoadStartWindow(start_);
  // Checked straight after the call: the handler has already run within LoadStartWindow.
  EXPECT_EQ(g_observed.created, 1);
  EXPECT_TRUE(g_observed.shownWhenCreated);
  EXPECT_TRUE(WaitUntilPainted(WindowOf(start_)));
  // Painting spins the loop, so a second call fired from an event would show up here.
  EXPECT_EQ(g_observed.created, 1);
}

TEST_F(WindowLifecycleTest, LoadingALoadedWindowBringsItBackInsteadOfBuildingACopy) {
  backend_.platform.LoadStartWindow(start_);
  backend_.platform.LoadWindow(secondary_, start_, true);
  GtkWidget* first = WindowOf(secondary_);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(gtk_widget_get_visible(first));
  // The third argument true shows the window, and the owner form's window becomes its transient
  // parent.
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(first)), GTK_WINDOW(WindowOf(start_)));
  ASSERT_TRUE(WaitUntilPainted(first));

  // Counted once the first window exists, so an equal count after reloading means no second
  // toplevel was made.
  const std::size_t toplevelsBefore = CountToplevels();
  backend_.platform.SetWindowVisible(secondary_, false);
  backend_.platform.LoadWindow(secondary_, start_, true);
  // The same widget pointer: the hidden window was reused, not rebuilt.
  EXPECT_EQ(WindowOf(secondary_), first);
  EXPECT_TRUE(gtk_widget_get_visible(first)) << "a hidden window comes back";
  EXPECT_EQ(CountToplevels(), toplevelsBefore);
}

TEST_F(WindowLifecycleTest, AWindowLoadedWithTheSwitchOffStaysHiddenUntilShown) {
  backend_.platform.LoadStartWindow(start_);
  backend_.platform.LoadWindow(secondary_, start_, false);
  ASSERT_NE(WindowOf(secondary_), nullptr);
  EXPECT_FALSE(gtk_widget_get_visible(WindowOf(secondary_)));
  backend_.platform.SetWindowVisible(secondary_, true);
  EXPECT_TRUE(gtk_widget_get_visible(WindowOf(secondary_)));
}

TEST_F(WindowLifecycleTest, ASecondaryWindowClosedByItsFrameIsGoneAndLoadsAnew) {
  backend_.platform.LoadStartWindow(start_);
  backend_.platform.LoadWindow(secondary_, start_, true);
  GtkWidget* window = WindowOf(secondary_);
  ASSERT_TRUE(WaitUntilPainted(window));
  bool destroyed = false;
  // The captureless lambda converts to a plain function pointer for G_CALLBACK, and the flag's
  // address is passed as user data.
  g_signal_connect(window, "destroy",
                   G_CALLBACK(+[](GtkWidget*, gpointer flag) { *static_cast<bool*>(flag) = true; }),
                   &destroyed);

  gtk_window_close(GTK_WINDOW(window));  // what the title bar's close button does
  // The loop is run until the destroy handler sets the flag.
  EXPECT_TRUE(RunUntil([&] { return destroyed; }));
  // The platform forgets a window destroyed by its frame, so the LoadWindow below builds a new
  // one.
  EXPECT_EQ(WindowOf(secondary_), nullptr);
  EXPECT_NE(WindowOf(start_), nullptr) << "closing a secondary window leaves the start window";

  backend_.platform.LoadWindow(secondary_, start_, true);
  ASSERT_NE(WindowOf(secondary_), nullptr);
  EXPECT_TRUE(gtk_widget_get_visible(WindowOf(secondary_)));
}

TEST_F(WindowLifecycleTest, DestroyingALoadedWindowTakesItAway) {
  backend_.platform.LoadStartWindow(start_);
  backend_.platform.LoadWindow(secondary_, start_, true);
  bool destroyed = false;
  g_signal_connect(WindowOf(secondary_), "destroy",
                   G_CALLBACK(+[](GtkWidget*, gpointer flag) { *static_cast<bool*>(flag) = true; }),
                   &destroyed);
  backend_.platform.DestroyLoadedWindow(secondary_);
  // Checked at once: DestroyLoadedWindow destroys the widget within the call.
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(WindowOf(secondary_), nullptr);
  // Destroying what is not loaded, or no longer is, changes nothing.
  backend_.platform.DestroyLoadedWindow(secondary_);
  EXPECT_NE(WindowOf(start_), nullptr);
}

TEST_F(WindowLifecycleTest, ClosingTheStartWindowWithNoTrayEndsTheMessageLoop) {
  backend_.platform.LoadStartWindow(start_);
  ASSERT_TRUE(WaitUntilPainted(WindowOf(start_)));
  // The close is queued as an idle source so that it runs while RunMessageLoop is spinning, which
  // is the case under test.
  g_idle_add(
      [](gpointer window) -> gboolean {
        gtk_window_close(GTK_WINDOW(window));
        return G_SOURCE_REMOVE;
      },
      WindowOf(start_));
  EXPECT_EQ(backend_.platform.RunMessageLoop(0), 0);  // returns: the test goes on
  EXPECT_FALSE(gtk_widget_get_visible(WindowOf(start_)));
}

TEST_F(WindowLifecycleTest, PendingEventsAreHandledBeforeProcessPendingEventsReturns) {
  // At different priorities: one round of the loop handles only those of the highest.
  int handled = 0;
  // The sources are queued from lowest to highest priority.
  for (const int priority : {G_PRIORITY_LOW, G_PRIORITY_DEFAULT_IDLE, G_PRIORITY_HIGH}) {
    g_idle_add_full(
        priority,
        [](gpointer count) -> gboolean {
          // Returning G_SOURCE_REMOVE takes each source off after one run, so a count of 3 means
          // each was handled exactly once.
          ++*static_cast<int*>(count);
          return G_SOURCE_REMOVE;
        },
        &handled, nullptr);
  }
  backend_.platform.ProcessPendingEvents();
  EXPECT_EQ(handled, 3);
}

}  // namespace
}  // namespace lx::test
