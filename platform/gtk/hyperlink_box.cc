/*
 * Builds a clickable caption inside an event box. The caption's LINK, VISITED and PRELIGHT state
 * flags pick its colour from its own CSS. The box's crossing events set and clear PRELIGHT. A
 * primary-button release inside the box marks the caption visited and opens the target. One heap
 * Link, shared by all three handlers, holds the target and the caption, and it is freed with the
 * release handler's connection.
 */
#include "platform/gtk/hyperlink_box.h"

#include <string>

#include "platform/gtk/default_browser.h"
#include "platform/gtk/stored_text.h"
#include "platform/gtk/widget_style.h"

namespace lx::gtk {

namespace {

struct Link {
  std::string target;
  GtkWidget* caption;  // owned by the box
};

void FreeLink(gpointer data, GClosure*) { delete static_cast<Link*>(data); }

// The pointer crosses the box, not the label, so the caption is lit by hand; FALSE lets other
// handlers still see the event.
gboolean OnEnter(GtkWidget*, GdkEventCrossing*, gpointer data) {
  gtk_widget_set_state_flags(static_cast<Link*>(data)->caption, GTK_STATE_FLAG_PRELIGHT, FALSE);
  return FALSE;
}

gboolean OnLeave(GtkWidget*, GdkEventCrossing*, gpointer data) {
  gtk_widget_unset_state_flags(static_cast<Link*>(data)->caption, GTK_STATE_FLAG_PRELIGHT);
  return FALSE;
}

// A click is a press and a release of the first button over the box.
gboolean OnRelease(GtkWidget* box, GdkEventButton* event, gpointer data) {
  if (event->button != GDK_BUTTON_PRIMARY) return FALSE;
  // Release coordinates are relative to the box, so a press dragged outside before release (say x
  // = -3) opens nothing.
  const bool inside = event->x >= 0 && event->y >= 0 &&
                      event->x < gtk_widget_get_allocated_width(box) &&
                      event->y < gtk_widget_get_allocated_height(box);
  if (!inside) return FALSE;
  const Link& link = *static_cast<Link*>(data);
  // Swapping LINK for VISITED moves the caption to the second stored colour, where it stays for
  // the box's life.
  gtk_widget_unset_state_flags(link.caption, GTK_STATE_FLAG_LINK);
  gtk_widget_set_state_flags(link.caption, GTK_STATE_FLAG_VISITED, FALSE);
  OpenInDefaultBrowser(link.target);
  return TRUE;
}

}  // namespace

GtkWidget* BuildHyperlinkBox(const ControlForm& form) {
  GtkWidget* box = gtk_event_box_new();  // a window of its own: the ground, the pointer, clicks
  AddStyleClass(box, "lx-link");
  AddWidgetCss(box, "* { background-color: " + CssColor(form.linkColors[2]) + "; }");
  ApplyPointer(box, Pointer::Hand);

  GtkWidget* caption = NewStoredTextLabel(form.text, form.font);
  const std::string link = CssColor(form.linkColors[0]);
  const std::string visited = CssColor(form.linkColors[1]);
  const std::string hover = CssColor(form.linkColors[3]);
  AddWidgetCss(caption, "label:link { color: " + link + "; }"
                        " label:visited { color: " + visited + "; }"
                        " label:link:hover, label:visited:hover { color: " + hover + "; }");
  gtk_widget_set_state_flags(caption, GTK_STATE_FLAG_LINK, FALSE);
  gtk_widget_show(caption);
  gtk_container_add(GTK_CONTAINER(box), caption);

  auto* state = new Link{std::string(form.url), caption};
  g_signal_connect(box, "enter-notify-event", G_CALLBACK(OnEnter), state);
  g_signal_connect(box, "leave-notify-event", G_CALLBACK(OnLeave), state);
  g_signal_connect_data(box, "button-release-event", G_CALLBACK(OnRelease), state, FreeLink,
                        GConnectFlags{});
  return box;
}

}  // namespace lx::gtk
