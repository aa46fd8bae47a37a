#pragma once
// Texts of forms on screen: labels and the captions of hyperlink boxes.
#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "platform/forms.h"

namespace lx::gtk {

// The text with each CR LF line break as one line feed.
std::string WithLineFeeds(std::string_view text);

// A label of the text laid out from the top-left corner, line by line, in the stored font (null:
// the desktop's default font).
GtkWidget* NewStoredTextLabel(std::string_view text, const Font* font);

// A label control: its text in its stored font and colour, with no ground of its own, so what lies
// under it shows through. Style class: label.lx-label.
GtkWidget* BuildLabel(const ControlForm& form);

}  // namespace lx::gtk
