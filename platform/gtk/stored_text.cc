/*
 * Builds GTK labels from stored form text. CR LF pairs become single line feeds, and the label is
 * aligned to its top-left corner. The stored font is turned into widget CSS and, for some
 * charsets, into a Pango language attribute.
 */
#include "platform/gtk/stored_text.h"

#include "platform/gtk/widget_style.h"

namespace lx::gtk {

// Only a CR directly before an LF is dropped; a lone CR stays. Example: "a\r\nb\rc" becomes
// "a\nb\rc".
std::string WithLineFeeds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

GtkWidget* NewStoredTextLabel(std::string_view text, const Font* font) {
  const std::string lines = WithLineFeeds(text);
  GtkWidget* label = gtk_label_new(lines.c_str());
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
  gtk_label_set_justify(GTK_LABEL(label), GTK_JUSTIFY_LEFT);
  // With no font, the label keeps the desktop's default font and gets neither CSS nor a language
  // attribute.
  if (font == nullptr) return label;
  const std::string declarations = FontDeclarations(*font);
  if (!declarations.empty()) AddWidgetCss(label, "* { " + declarations + "}");
  // Charsets without a mapped language add no attribute.
  if (const char* language = LanguageOfCharset(font->charset)) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes,
                           pango_attr_language_new(pango_language_from_string(language)));
    gtk_label_set_attributes(GTK_LABEL(label), attributes);  // the label takes its own reference
    pango_attr_list_unref(attributes);
  }
  return label;
}

GtkWidget* BuildLabel(const ControlForm& form) {
  GtkWidget* label = NewStoredTextLabel(form.text, form.font);
  AddStyleClass(label, "lx-label");
  // The colour comes as a provider of its own, added after the font rules.
  if (form.textColor) AddWidgetCss(label, "* { color: " + CssColor(*form.textColor) + "; }");
  return label;
}

}  // namespace lx::gtk
