#pragma once
// The container behind a window's client area and behind every picture box.
//
// A stored form places each control at an exact rectangle, relative to its parent, and a control
// may reach beyond its parent on any side (negative offsets occur). GtkFixed and GtkLayout size a
// child by what the child asks for, so a label with a long text or a themed button would grow out
// of its stored size. This box gives every child exactly its rectangle, asks for nothing itself
// beyond its size request, clips every child to its rectangle, and has a window of its own, so
// whatever reaches past the box's edges is cut off there, as a child window is on the desktop the
// forms were drawn for.
//
// Stacking: children on the ground level (labels, which on that desktop are drawn on their
// parent's own surface rather than being windows of their own) lie beneath all others; within a
// level, children put in later lie on top.
#include <gtk/gtk.h>

namespace lx::gtk {

GtkWidget* NewPlacementBox();
bool IsPlacementBox(GtkWidget* widget);

enum class Level { Ground, Controls };

// Puts the child at the rectangle, in the box's own coordinates; the rectangle may start at
// negative offsets and reach past the box.
void PlaceChild(GtkWidget* box, GtkWidget* child, GdkRectangle place,
                Level level = Level::Controls);

// The picture drawn behind the children: at its natural size from the top-left corner, cut off
// by the box where it is larger, the box's own background showing where it is smaller. Null
// removes it. The box keeps a reference.
void SetBoxPicture(GtkWidget* box, GdkPixbuf* picture);

}  // namespace lx::gtk
