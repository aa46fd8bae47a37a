// The web browser control shows its start page from a real HTTP server on the loopback interface
// and runs it; what a page (or a hyperlink box) wants opened in a new window goes to the default
// browser, here a recorder installed as the desktop's handler for http addresses.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <webkit2/webkit2.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop_test_support.h"
#include "loopback_http_server.h"
#include "platform/gtk/default_browser.h"

namespace lx::test {
namespace {

std::string DataHome() { return std::getenv("XDG_DATA_HOME"); }
std::string ConfigHome() { return std::getenv("XDG_CONFIG_HOME"); }
std::string OpenedLog() { return DataHome() + "/opened.txt"; }

// Installs a "browser" that writes down each address it is given, as the desktop's default
// handler for http: a desktop entry and a mimeapps.list default, which is what GIO looks up.
void InstallRecordingBrowser() {
  const std::string applications = DataHome() + "/applications";
  g_mkdir_with_parents(applications.c_str(), 0700);
  g_mkdir_with_parents(ConfigHome().c_str(), 0700);
  const std::string script = DataHome() + "/record-address";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << OpenedLog() << "'\n";
  chmod(script.c_str(), 0700);
  std::ofstream(applications + "/lx-recorder.desktop")
      << "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" << script
      << " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/lxtest;\n";
  // It also stands for some other program's scheme, which a page must not be able to start.
  std::ofstream(ConfigHome() + "/mimeapps.list")
      << "[Default Applications]\nx-scheme-handler/http=lx-recorder.desktop\n"
      << "x-scheme-handler/lxtest=lx-recorder.desktop\n";
}

bool WasOpened(const std::string& address) {
  std::ifstream log(OpenedLog());
  std::string line;
  while (std::getline(log, line)) {
    if (line == address) return true;
  }
  return false;
}

// The page: it calls back to its server once it runs; its left part is a link that asks for a
// window of its own, its right part a button whose script opens one; below them a button that
// asks for a window on another program's scheme.
constexpr const char* kStartPage = R"page(<!doctype html>
<html><body style="margin:0">
<a href="/by-link" target="_blank"
   style="position:absolute;left:0;top:0;width:200px;height:200px;background:#00f"></a>
<button onclick="window.open('/by-script')"
   style="position:absolute;left:200px;top:0;width:200px;height:200px;border:0;background:#0f0">
</button>
<button onclick="window.open('lxtest:payload')"
   style="position:absolute;left:0;top:200px;width:400px;height:40px;border:0;background:#f00">
</button>
<script>fetch('/ran');</script>
</body></html>)page";

class WebAndBrowserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallRecordingBrowser();
    // The loopback server is reached directly, whatever proxy the machine has.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy"}) {
      unsetenv(name);
    }
  }

  LoopbackHttpServer server_{{{"/start", kStartPage}}};
  std::string startAddress_ = server_.Address("/start");
  std::array<ControlForm, 2> controls_{{
      {.name = "WebView", .kind = ControlKind::WebBrowser, .width = 912, .height = 616,
       .pointer = Pointer::Hand, .url = startAddress_},
  }};
  WindowForm window_{.name = "Browser", .left = 20, .top = 20, .width = 420, .height = 300,
                     .controls = std::span<const ControlForm>(controls_.data(), 1)};
  BackendUnderTest backend_;
};

TEST_F(WebAndBrowserTest, TheStartPageLoadsFromItsServerAndRuns) {
  backend_.platform.LoadStartWindow(window_);
  const gtk::BuiltWindow* built = backend_.platform.FindLoadedWindow(window_);
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(RunUntil([&] { return server_.WasAskedFor("/ran"); }))
      << "the page's script never called back";
  GtkWidget* view = built->controls[0];
  ASSERT_TRUE(WEBKIT_IS_WEB_VIEW(view));
  EXPECT_EQ(webkit_web_view_get_uri(WEBKIT_WEB_VIEW(view)), startAddress_);
  // Its stored size, larger than the window: not fitted to it.
  EXPECT_EQ(gtk_widget_get_allocated_width(view), 912);
  EXPECT_EQ(gtk_widget_get_allocated_height(view), 616);
  // The window shows the page's top-left part, where the page put it.
  ASSERT_TRUE(WaitUntilPainted(built->window));
  struct Probe {
    int x, y;
    Rgb expected;
  };
  for (const Probe& p : {Probe{100, 100, Rgb{0, 0, 0xFF}}, Probe{300, 100, Rgb{0, 0xFF, 0}},
                         Probe{5, 5, Rgb{0, 0, 0xFF}}}) {
    const GdkPoint at = ScreenPoint(view, p.x, p.y);
    EXPECT_TRUE(RunUntil([&] { return Near(ScreenShot(at.x, at.y, 1, 1).At(0, 0), p.expected); }))
        << "at " << p.x << "," << p.y << " the view shows "
        << Describe(ScreenShot(at.x, at.y, 1, 1).At(0, 0)) << ", not " << Describe(p.expected);
  }
  EXPECT_TRUE(
      webkit_web_context_get_sandbox_enabled(webkit_web_view_get_context(WEBKIT_WEB_VIEW(view))));
}

TEST_F(WebAndBrowserTest, WhatThePageOpensInANewWindowGoesToTheDefaultBrowser) {
  backend_.platform.LoadStartWindow(window_);
  const gtk::BuiltWindow* built = backend_.platform.FindLoadedWindow(window_);
  ASSERT_TRUE(RunUntil([&] { return server_.WasAskedFor("/ran"); }));
  ASSERT_TRUE(WaitUntilPainted(built->window));
  GtkWidget* view = built->controls[0];
  struct Case {
    int x, y;  // in the view
    const char* path;
  };
  // Another program's scheme first: by the time the web addresses have arrived, it would have too.
  MovePointerTo(ScreenPoint(view, 100, 220));
  ClickButton(1);
  const Case cases[] = {{100, 100, "/by-link"}, {300, 100, "/by-script"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    MovePointerTo(ScreenPoint(view, c.x, c.y));
    ClickButton(1);
    EXPECT_TRUE(RunUntil([&] { return WasOpened(server_.Address(c.path)); }));
  }
  EXPECT_FALSE(WasOpened("lxtest:payload"));
  // The view itself stays on its page, and no second window appeared.
  EXPECT_EQ(webkit_web_view_get_uri(WEBKIT_WEB_VIEW(view)), startAddress_);
  EXPECT_FALSE(server_.WasAskedFor("/by-link"));
  EXPECT_FALSE(server_.WasAskedFor("/by-script"));
}

TEST(DefaultBrowserTest, AHyperlinkBoxOpensItsTargetItself) {
  const std::string target = "http://www.lanxi.example/lanxi_beta1.1/gxsj.html";
  const std::array<ControlForm, 1> controls{{
      {.name = "Link", .kind = ControlKind::HyperlinkBox, .left = 20, .top = 20, .width = 84,
       .height = 34, .text = "更新升级", .url = target,
       .linkColors = {Color{0, 0, 0xFF}, Color{0x80, 0, 0}, Color{0xFF, 0xFF, 0xFF},
                      Color{0xD8, 0xD8, 0}}},
  }};
  const WindowForm window{.name = "Update", .left = 50, .top = 50, .width = 200, .height = 150,
                          .controls = controls};
  BackendUnderTest backend;
  InstallRecordingBrowser();
  backend.platform.LoadStartWindow(window);
  const gtk::BuiltWindow* built = backend.platform.FindLoadedWindow(window);
  ASSERT_TRUE(WaitUntilPainted(built->window));

  MovePointerTo(ScreenPoint(built->controls[0], 10, 10));
  ClickButton(1);
  EXPECT_TRUE(RunUntil([&] { return WasOpened(target); }));
  // Once followed, away from the pointer, the caption takes the second colour.
  MovePointerTo(ScreenPoint(built->client, 150, 90));
  const GdkPoint at = ScreenPoint(built->controls[0]);
  EXPECT_TRUE(RunUntil([&] {
    gdk_display_sync(gdk_display_get_default());
    return ScreenShot(at.x, at.y, 84, 34).Count(Rgb{0x80, 0, 0}) > 30;
  }));
  EXPECT_NE(backend.platform.FindLoadedWindow(window), nullptr) << "the window stays open";

  // And the operation itself.
  backend.platform.OpenInDefaultBrowser("http://www.lanxi.example/direct");
  EXPECT_TRUE(RunUntil([&] { return WasOpened("http://www.lanxi.example/direct"); }));
}

// What a page may hand to the default browser: web addresses, and nothing else.
TEST(DefaultBrowserTest, OnlyHttpAndHttpsAddressesAreWebAddresses) {
  for (const char* address : {"http://www.lanxi.example/", "https://www.lanxi.example/a?b=c",
                              "HTTP://WWW.LANXI.EXAMPLE/", "HtTpS://127.0.0.1:8080/x"}) {
    EXPECT_TRUE(gtk::IsWebAddress(address)) << address;
  }
  for (const char* address :
       {"file:///etc/passwd", "ftp://www.lanxi.example/", "javascript:alert(1)",
        "mailto:someone@lanxi.example", "tencent://message/?uin=1", "httpx://www.lanxi.example/",
        "http:www.lanxi.example", "http:/x", " http://www.lanxi.example/", "www.lanxi.example",
        "//www.lanxi.example/", ""}) {
    EXPECT_FALSE(gtk::IsWebAddress(address)) << address;
  }
}

}  // namespace
}  // namespace lx::test
