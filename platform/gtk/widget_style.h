#pragma once
// What a form stores about a widget's look: its own colours and font, the style classes the skin
// engine reaches it by, and its mouse pointer.
#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "platform/forms.h"

namespace lx::gtk {

// Priority of the stored colours and fonts: one above the application-wide provider that the
// skin engine installs (GTK_STYLE_PROVIDER_PRIORITY_APPLICATION), so a skin restyles everything
// but what the form itself fixes.
inline constexpr guint kStoredStylePriority = GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1;

// "#RRGGBB".
std::string CssColor(Color color);

// CSS declarations for a stored font: the face (the desktop's font matching supplies a CJK face
// when it is not installed), the character height in pixels and the weight. Empty for a font
// that stores nothing of these.
std::string FontDeclarations(const Font& font);

// The Pango language a stored character set asks for (GB2312 is simplified Chinese), so that the
// fallback font shows the glyph forms of that language; null when the set names none.
const char* LanguageOfCharset(int charset);

// Styles this one widget alone with the CSS (the selectors match the widget itself, not its
// children) at kStoredStylePriority.
void AddWidgetCss(GtkWidget* widget, const std::string& css);

void AddStyleClass(GtkWidget* widget, const char* styleClass);

// Shows the stored pointer over the widget once it is realized: on the widget's own window, or
// on the input windows it keeps inside its parent's (a button's). A widget with neither (a label)
// shows its parent's pointer.
void ApplyPointer(GtkWidget* widget, Pointer pointer);

}  // namespace lx::gtk
