/*
 * Helpers for the display tests, which drive the real GTK main loop and X server. RunUntil
 * iterates the default main context until a condition holds, and WaitUntilPainted uses it to wait
 * for a draw of a mapped toplevel before syncing with the server. ScreenShot reads pixels back
 * from the root window for Near to compare with a tolerance. ScreenPoint gives the screen
 * coordinates that the xdotool pointer moves and clicks need.
 */
#include "desktop_test_support.h"

#include <algorithm>
#include <cstdio>

#include "platform/gtk/glib_ptr.h"

namespace lx::test {

bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Wakes the loop now and then, so the condition is looked at even when no event comes.
  const guint ticker =
      g_timeout_add(10, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  // The condition is tested before any iteration, so one that already holds returns at once, even
  // with a zero limit.
  bool met = condition();
  while (!met && std::chrono::steady_clock::now() < deadline) {
    // Blocks until some source is ready; the 10 ms ticker bounds each wait so the deadline is
    // checked.
    g_main_context_iteration(nullptr, TRUE);
    met = condition();
  }
  g_source_remove(ticker);
  return met;
}

bool WaitUntilPainted(GtkWidget* toplevel) {
  bool painted = false;
  // Connected after the widget's own handlers and returning FALSE, so it only notes that a frame
  // was drawn.
  const gulong id = g_signal_connect_after(
      toplevel, "draw",
      G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return FALSE;
      }),
      &painted);
  gtk_widget_queue_draw(toplevel);
  const bool ok = RunUntil([&] { return painted && gtk_widget_get_mapped(toplevel); });
  // Disconnected before returning because the handler writes into the local painted.
  g_signal_handler_disconnect(toplevel, id);
  // Let whatever the paint queued (a second frame, a resize) run, then have the server catch up.
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_display_sync(gtk_widget_get_display(toplevel));
  return ok;
}

std::string Describe(Rgb c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

bool Near(Rgb a, Rgb b, int tolerance) {
  // Checks that each channel differs by at most the tolerance either way. With the default 8, 200
  // against 190 fails on a difference of 10.
  auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

ScreenShot::ScreenShot(int x, int y, int width, int height) : width_(width), height_(height) {
  GdkWindow* root = gdk_get_default_root_window();
  gtk::GObjectPtr<GdkPixbuf> shot(gdk_pixbuf_get_from_window(root, x, y, width, height));
  // A failed grab leaves the shot empty with zero size; At then throws std::out_of_range and Count
  // gives 0.
  if (!shot) {
    width_ = height_ = 0;
    return;
  }
  // Rows are stepped by the rowstride, not packed, and the pixbuf may have a fourth alpha channel;
  // only the first three bytes of each pixel are kept.
  const int stride = gdk_pixbuf_get_rowstride(shot.get());
  const int channels = gdk_pixbuf_get_n_channels(shot.get());
  const guchar* data = gdk_pixbuf_read_pixels(shot.get());
  pixels_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const guchar* p = data + row * stride + column * channels;
      pixels_.push_back(Rgb{p[0], p[1], p[2]});
    }
  }
}

Rgb ScreenShot::At(int x, int y) const {
  // Uses a row-major index; at() throws once the index passes the end of the pixels.
  return pixels_.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x));
}

int ScreenShot::Count(Rgb colour, int tolerance) const {
  return static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), [&](const Rgb& pixel) {
    return Near(pixel, colour, tolerance);
  }));
}

GdkPoint ScreenPoint(GtkWidget* widget, int x, int y) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  int tx = 0, ty = 0;
  // Converts into the toplevel's coordinates first, then adds the toplevel window's origin on the
  // root window.
  gtk_widget_translate_coordinates(widget, toplevel, x, y, &tx, &ty);
  int ox = 0, oy = 0;
  gdk_window_get_origin(gtk_widget_get_window(toplevel), &ox, &oy);
  return GdkPoint{ox + tx, oy + ty};
}

namespace {

void RunXdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments;
  // Runs synchronously, so the move or click has been made before the call returns; output and
  // exit status are discarded.
  g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

void MovePointerTo(GdkPoint p) {
  RunXdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
}

void ClickButton(int button) { RunXdotool("click " + std::to_string(button)); }

std::vector<std::uint8_t> SolidBmp(int width, int height, Rgb colour) {
  // Rows pad to a multiple of four bytes: width 5 takes 15 bytes, rounded up to 16.
  const int rowBytes = (width * 3 + 3) & ~3;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
  // The 54 bytes of headers are the 14-byte file header and the 40-byte info header written below.
  const std::uint32_t fileBytes = 54 + pixelBytes;
  LittleEndianFile out;
  std::vector<std::uint8_t>& file = out.bytes;
  file.push_back('B');
  file.push_back('M');
  out.U32(fileBytes);
  out.U32(0);
  out.U32(54);
  out.U32(40);
  out.U32(static_cast<std::uint32_t>(width));
  out.U32(static_cast<std::uint32_t>(height));
  out.U16(1);
  out.U16(24);
  out.U32(0);
  out.U32(pixelBytes);
  out.U32(2835);
  out.U32(2835);
  out.U32(0);
  out.U32(0);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      file.push_back(colour.b);
      file.push_back(colour.g);
      file.push_back(colour.r);
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) file.push_back(0);
  }
  return std::move(out.bytes);
}

std::vector<std::uint8_t> TwoColourJpeg(int width, int height, Rgb left, Rgb right) {
  gtk::GObjectPtr<GdkPixbuf> picture(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
  const int stride = gdk_pixbuf_get_rowstride(picture.get());
  guchar* data = gdk_pixbuf_get_pixels(picture.get());
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Integer halving gives the left colour to columns below width / 2, so width 5 gives columns
      // 0 and 1 the left colour.
      const Rgb c = column < width / 2 ? left : right;
      guchar* p = data + row * stride + column * 3;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
  gchar* buffer = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(picture.get(), &buffer, &size, "jpeg", nullptr, "quality", "95",
                            nullptr);
  std::vector<std::uint8_t> file(buffer, buffer + size);
  g_free(buffer);
  return file;
}

}  // namespace lx::test
