#include "platform/gtk/window_builder.h"

#include <algorithm>
#include <string>

#include "platform/gtk/glib_ptr.h"
#include "platform/gtk/hyperlink_box.h"
#include "platform/gtk/picture_button.h"
#include "platform/gtk/picture_decoder.h"
#include "platform/gtk/placement_box.h"
#include "platform/gtk/stored_text.h"
#include "platform/gtk/web_view.h"
#include "platform/gtk/widget_style.h"

namespace lx::gtk {

namespace {

void NameAfter(GtkWidget* widget, std::string_view name) {
  const std::string text(name);
  gtk_widget_set_name(widget, text.c_str());
}

GtkWidget* BuildPictureBox(const ControlForm& form) {
  GtkWidget* box = NewPlacementBox();
  AddStyleClass(box, "lx-picture-box");
  GObjectPtr<GdkPixbuf> picture = DecodePicture(form.picture);
  SetBoxPicture(box, picture.get());
  return box;
}

// The container a control stands in: the enclosing picture box when the form names one that
// comes before it, otherwise the client area.
GtkWidget* ParentOf(const ControlForm& form, const BuiltWindow& built) {
  const int parent = form.parent;
  if (parent >= 0 && static_cast<std::size_t>(parent) < built.controls.size()) {
    GtkWidget* candidate = built.controls[static_cast<std::size_t>(parent)];
    if (candidate != nullptr && IsPlacementBox(candidate)) return candidate;
  }
  return built.client;
}

}  // namespace

GtkWidget* BuildControl(const ControlForm& form, Shell& shell) {
  GtkWidget* widget = nullptr;
  switch (form.kind) {
    case ControlKind::PictureBox: widget = BuildPictureBox(form); break;
    case ControlKind::PictureButton: widget = BuildPictureButton(form, shell); break;
    case ControlKind::Label: widget = BuildLabel(form); break;
    case ControlKind::HyperlinkBox: widget = BuildHyperlinkBox(form); break;
    case ControlKind::WebBrowser: widget = BuildWebView(form); break;
    // It only changes how the window's menu bar looks, and the windows here have none.
    case ControlKind::ExtendedMenu: return nullptr;
  }
  NameAfter(widget, form.name);
  gtk_widget_set_size_request(widget, form.width, form.height);
  // A hyperlink box always shows the hand. A web view is given the stored pointer as it is built
  // (BuildWebView); once the pointer moves over the page, WebKit replaces it with the one the
  // page asks for.
  if (form.kind != ControlKind::HyperlinkBox && form.kind != ControlKind::WebBrowser) {
    ApplyPointer(widget, form.pointer);
  }
  return widget;
}

BuiltWindow BuildWindow(const WindowForm& form, GdkPixbuf* icon, Shell& shell) {
  BuiltWindow built;
  built.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  NameAfter(built.window, form.name);
  AddStyleClass(built.window, "lx-window");
  // The frame is the title bar alone: no border, resize margin or shadow around the window, which
  // would make it larger than its stored size.
  AddWidgetCss(built.window,
               "decoration { margin: 0; padding: 0; border-style: none; border-width: 0;"
               " border-radius: 0; box-shadow: none; }");
  const std::string caption(form.caption);
  gtk_window_set_title(GTK_WINDOW(built.window), caption.c_str());
  if (icon != nullptr) gtk_window_set_icon(GTK_WINDOW(built.window), icon);

  built.titleBar = gtk_header_bar_new();
  AddStyleClass(built.titleBar, "lx-titlebar");
  gtk_header_bar_set_title(GTK_HEADER_BAR(built.titleBar), caption.c_str());
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(built.titleBar), TRUE);
  gtk_widget_show(built.titleBar);
  gtk_window_set_titlebar(GTK_WINDOW(built.window), built.titleBar);

  built.client = NewPlacementBox();
  AddStyleClass(built.client, "lx-client");
  if (form.background) {
    AddWidgetCss(built.client, "* { background-color: " + CssColor(*form.background) + "; }");
  }
  GObjectPtr<GdkPixbuf> picture = DecodePicture(form.backgroundPicture);
  SetBoxPicture(built.client, picture.get());
  ApplyPointer(built.client, form.pointer);
  gtk_widget_show(built.client);
  gtk_container_add(GTK_CONTAINER(built.window), built.client);

  for (const ControlForm& control : form.controls) {
    GtkWidget* widget = BuildControl(control, shell);
    if (widget != nullptr) {
      // A label is drawn on its parent's ground, beneath the other controls.
      const Level level = control.kind == ControlKind::Label ? Level::Ground : Level::Controls;
      PlaceChild(ParentOf(control, built), widget,
                 GdkRectangle{control.left, control.top, control.width, control.height}, level);
      if (control.visible) gtk_widget_show(widget);
    }
    built.controls.push_back(widget);
  }

  // GTK sizes a window by its content below the title bar; the client area asks for nothing, so
  // the window takes exactly the stored size. Once shown, a window keeps its size when a skin
  // changes the title bar's height: the client area gives or takes the difference.
  int titleMinimum = 0, titleNatural = 0;
  gtk_widget_get_preferred_height(built.titleBar, &titleMinimum, &titleNatural);
  gtk_window_set_default_size(GTK_WINDOW(built.window), form.width,
                              std::max(1, form.height - titleNatural));
  gtk_window_move(GTK_WINDOW(built.window), form.left, form.top);
  return built;
}

}  // namespace lx::gtk
