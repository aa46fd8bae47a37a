#include "platform/gtk/widget_style.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/gtk/glib_ptr.h"

namespace lx::gtk {

std::string CssColor(Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", color.r, color.g, color.b);
  return text;
}

namespace {

std::string QuotedFamily(std::string_view face) {
  std::string quoted = "\"";
  for (char c : face) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string FontDeclarations(const Font& font) {
  std::string css;
  if (!font.face.empty()) {
    // A named fallback keeps the Latin letters and the Han characters in one face when the stored
    // face is missing, as it is on every Linux desktop.
    css += "font-family: " + QuotedFamily(font.face) + ", \"Noto Sans CJK SC\", sans-serif; ";
  }
  // A negative height is the character height; a positive one the cell height, which here is
  // taken as the same number of pixels.
  if (font.height != 0) css += "font-size: " + std::to_string(std::abs(font.height)) + "px; ";
  // 0 leaves the weight to the face; CSS knows the hundreds from 100 to 900 only.
  if (font.weight > 0) {
    const int weight = std::clamp((font.weight + 50) / 100 * 100, 100, 900);
    css += "font-weight: " + std::to_string(weight) + "; ";
  }
  return css;
}

const char* LanguageOfCharset(int charset) {
  switch (charset) {
    case 134: return "zh-cn";  // GB2312
    case 136: return "zh-tw";  // Big5
    case 128: return "ja";     // Shift-JIS
    case 129: return "ko";     // Hangul
    default: return nullptr;
  }
}

void AddWidgetCss(GtkWidget* widget, const std::string& css) {
  GObjectPtr<GtkCssProvider> provider(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), css.c_str(), -1, nullptr);
  // The style context keeps its own reference.
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(provider.get()), kStoredStylePriority);
}

void AddStyleClass(GtkWidget* widget, const char* styleClass) {
  gtk_style_context_add_class(gtk_widget_get_style_context(widget), styleClass);
}

namespace {

void SetCursorOnOwnWindows(GtkWidget* widget, GdkCursor* cursor) {
  GdkWindow* window = gtk_widget_get_window(widget);
  if (window == nullptr) return;
  if (gtk_widget_get_has_window(widget)) {
    gdk_window_set_cursor(window, cursor);
    return;
  }
  // A windowless widget draws into its parent's window; the input-only windows it creates there
  // (a button's) carry it as their user data.
  for (GList* child = gdk_window_peek_children(window); child != nullptr; child = child->next) {
    GdkWindow* candidate = GDK_WINDOW(child->data);
    gpointer owner = nullptr;
    gdk_window_get_user_data(candidate, &owner);
    if (owner == widget) gdk_window_set_cursor(candidate, cursor);
  }
}

void OnPointerWidgetRealize(GtkWidget* widget, gpointer) {
  GObjectPtr<GdkCursor> cursor(gdk_cursor_new_from_name(gtk_widget_get_display(widget), "pointer"));
  if (cursor) SetCursorOnOwnWindows(widget, cursor.get());
}

}  // namespace

void ApplyPointer(GtkWidget* widget, Pointer pointer) {
  if (pointer != Pointer::Hand) return;
  // After the class handler, so that the widget's windows exist.
  g_signal_connect_after(widget, "realize", G_CALLBACK(OnPointerWidgetRealize), nullptr);
}

}  // namespace lx::gtk
