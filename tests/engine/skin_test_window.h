#pragma once
// A small real window dressed as the GTK backend dresses the program's windows: a header bar
// as its title bar, a client area with a button, a label and a link; and a popup menu. Used by
// the display test and by the screenshot tool.
#include <gtk/gtk.h>

#include <cstdint>

#include "engine/theme.h"

namespace lx::engine::test {

// Redraws a toplevel (a window, or the popup window of a menu) and returns once the drawing
// has reached the X server; false when no drawing came at all.
bool RedrawToplevel(GtkWidget* toplevel);

class SkinTestWindow {
 public:
  explicit SkinTestWindow(const char* caption);
  SkinTestWindow(const SkinTestWindow&) = delete;
  SkinTestWindow& operator=(const SkinTestWindow&) = delete;
  ~SkinTestWindow();

  GtkWidget* window() const { return window_; }
  GtkWidget* title_bar() const { return title_bar_; }
  GtkWidget* client() const { return client_; }
  GtkWidget* button() const { return button_; }
  GtkWidget* label() const { return label_; }
  GtkWidget* link() const { return link_; }
  GtkWidget* menu() const { return menu_; }
  GtkWidget* menu_item() const { return menu_item_; }
  GtkWidget* menu_separator() const { return menu_separator_; }

  // Redraws the window: RedrawToplevel().
  bool Redraw() { return RedrawToplevel(window_); }

  // The window's pixels as they are on screen now (RGB), in window coordinates.
  Rgb Pixel(int x, int y) const;

 private:
  GtkWidget* window_ = nullptr;
  GtkWidget* title_bar_ = nullptr;
  GtkWidget* client_ = nullptr;
  GtkWidget* button_ = nullptr;
  GtkWidget* label_ = nullptr;
  GtkWidget* link_ = nullptr;
  GtkWidget* menu_ = nullptr;
  GtkWidget* menu_item_ = nullptr;
  GtkWidget* menu_separator_ = nullptr;
};

// Lets GTK run until nothing is pending.
void RunPendingEvents();

}  // namespace lx::engine::test
