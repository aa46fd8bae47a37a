/*
 * A GTK container type that stores, for each child, an exact rectangle and a stacking level, plus
 * an optional picture. Its C++ state is created in instance init and deleted in finalize. Children
 * join through PlaceChild, either directly or through the container's add vfunc. SizeAllocate
 * hands each visible child its stored rectangle. Draw paints the background and picture only for
 * the box's own window, then draws the children, ground level first, each clipped to its
 * rectangle. Remove and Forall keep that child list in step with GTK's parent links.
 */
#include "platform/gtk/placement_box.h"

#include <algorithm>
#include <vector>

#include "platform/gtk/glib_ptr.h"

namespace {

// One child's entry. Within a level, its position in the vector is its stacking order.
struct Placement {
  GtkWidget* child;
  GdkRectangle place;
  lx::gtk::Level level;
};

// The C++ side of a box: lives from instance init to finalize.
struct BoxState {
  std::vector<Placement> children;
  lx::gtk::GObjectPtr<GdkPixbuf> picture;
};

// The GtkContainer comes first so that GObject casts work; state is set in init and deleted in
// finalize.
struct LxPlacementBox {
  GtkContainer parent_instance;
  BoxState* state;
};

struct LxPlacementBoxClass {
  GtkContainerClass parent_class;
};

G_DEFINE_TYPE(LxPlacementBox, lx_placement_box, GTK_TYPE_CONTAINER)

BoxState& StateOf(gpointer box) { return *reinterpret_cast<LxPlacementBox*>(box)->state; }

// The state is deleted before the parent class finalizes, which must run last.
void Finalize(GObject* object) {
  delete reinterpret_cast<LxPlacementBox*>(object)->state;
  G_OBJECT_CLASS(lx_placement_box_parent_class)->finalize(object);
}

// Creates the box's own child GdkWindow over its allocation; exposure events are added so that
// Draw is called for it.
void Realize(GtkWidget* widget) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  GdkWindowAttr attributes{};
  attributes.window_type = GDK_WINDOW_CHILD;
  attributes.x = allocation.x;
  attributes.y = allocation.y;
  attributes.width = allocation.width;
  attributes.height = allocation.height;
  attributes.wclass = GDK_INPUT_OUTPUT;
  attributes.visual = gtk_widget_get_visual(widget);
  attributes.event_mask = gtk_widget_get_events(widget) | GDK_EXPOSURE_MASK;
  GdkWindow* window = gdk_window_new(gtk_widget_get_parent_window(widget), &attributes,
                                     GDK_WA_X | GDK_WA_Y | GDK_WA_VISUAL);
  gtk_widget_set_window(widget, window);  // the widget now owns the window
  // Registering routes the window's events to this widget.
  gtk_widget_register_window(widget, window);
  gtk_widget_set_realized(widget, TRUE);
}

// The box asks for nothing of its own: its size is its size request (the stored size).
void PreferredNothing(GtkWidget*, gint* minimum, gint* natural) {
  *minimum = 0;
  *natural = 0;
}

// Hidden children keep their entry but get no allocation.
void SizeAllocate(GtkWidget* widget, GtkAllocation* allocation) {
  gtk_widget_set_allocation(widget, allocation);
  if (gtk_widget_get_realized(widget)) {
    gdk_window_move_resize(gtk_widget_get_window(widget), allocation->x, allocation->y,
                           allocation->width, allocation->height);
  }
  for (const Placement& p : StateOf(widget).children) {
    if (!gtk_widget_get_visible(p.child)) continue;
    // GTK expects every child to be measured before it is allocated; the stored rectangle wins.
    GtkRequisition measured;
    gtk_widget_get_preferred_size(p.child, &measured, nullptr);
    GtkAllocation place = p.place;  // children live in the box's window: box coordinates
    gtk_widget_size_allocate(p.child, &place);
  }
}

// Example: a 50x40 picture in a 100x80 box fills only the rectangle from (0,0) to (50,40); the
// themed background shows in the rest.
gboolean Draw(GtkWidget* widget, cairo_t* cr) {
  BoxState& state = StateOf(widget);
  if (gtk_cairo_should_draw_window(cr, gtk_widget_get_window(widget))) {
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    gtk_render_background(gtk_widget_get_style_context(widget), cr, 0, 0, width, height);
    if (state.picture) {
      cairo_save(cr);
      gdk_cairo_set_source_pixbuf(cr, state.picture.get(), 0, 0);
      cairo_rectangle(cr, 0, 0, gdk_pixbuf_get_width(state.picture.get()),
                      gdk_pixbuf_get_height(state.picture.get()));
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  // Two passes, so every Ground child lies beneath every Controls child whatever the insertion
  // order: a label placed after a button is still drawn under it.
  for (const lx::gtk::Level level : {lx::gtk::Level::Ground, lx::gtk::Level::Controls}) {
    for (const Placement& p : state.children) {
      if (p.level != level) continue;
      cairo_save(cr);
      cairo_rectangle(cr, p.place.x, p.place.y, p.place.width, p.place.height);
      // Keeps a child from painting past its stored rectangle even when its own content is larger.
      cairo_clip(cr);
      gtk_container_propagate_draw(GTK_CONTAINER(widget), p.child, cr);
      cairo_restore(cr);
    }
  }
  // FALSE lets other draw handlers run too.
  return FALSE;
}

// The gtk_container_add path places the child at the origin with its size request, on the default
// Controls level.
void Add(GtkContainer* container, GtkWidget* child) {
  GdkRectangle place{0, 0, 0, 0};
  gtk_widget_get_size_request(child, &place.width, &place.height);
  lx::gtk::PlaceChild(GTK_WIDGET(container), child, place);
}

// A widget that is not a child is ignored.
void Remove(GtkContainer* container, GtkWidget* child) {
  auto& children = StateOf(container).children;
  auto it = std::find_if(children.begin(), children.end(),
                         [child](const Placement& p) { return p.child == child; });
  if (it == children.end()) return;
  const bool wasVisible = gtk_widget_get_visible(child);
  gtk_widget_unparent(child);
  children.erase(it);
  // A resize is queued only when a visible child leaves a visible box.
  if (wasVisible && gtk_widget_get_visible(GTK_WIDGET(container))) {
    gtk_widget_queue_resize(GTK_WIDGET(container));
  }
}

// The include-internals flag is ignored; the list holds only ordinary children.
void Forall(GtkContainer* container, gboolean, GtkCallback callback, gpointer data) {
  // The callback may remove the child it is given (as destroying the box does): walk a copy.
  std::vector<GtkWidget*> children;
  for (const Placement& p : StateOf(container).children) children.push_back(p.child);
  for (GtkWidget* child : children) callback(child, data);
}

GType ChildType(GtkContainer*) { return GTK_TYPE_WIDGET; }

void lx_placement_box_class_init(LxPlacementBoxClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  GtkWidgetClass* widgetClass = GTK_WIDGET_CLASS(klass);
  widgetClass->realize = Realize;
  widgetClass->get_preferred_width = PreferredNothing;
  widgetClass->get_preferred_height = PreferredNothing;
  widgetClass->size_allocate = SizeAllocate;
  widgetClass->draw = Draw;
  GtkContainerClass* containerClass = GTK_CONTAINER_CLASS(klass);
  containerClass->add = Add;
  containerClass->remove = Remove;
  containerClass->forall = Forall;
  containerClass->child_type = ChildType;
  // The CSS node name that theme selectors match.
  gtk_widget_class_set_css_name(widgetClass, "placement");
}

// Paired with Realize, which creates the window that this flag promises.
void lx_placement_box_init(LxPlacementBox* box) {
  box->state = new BoxState;
  gtk_widget_set_has_window(GTK_WIDGET(box), TRUE);
}

}  // namespace

namespace lx::gtk {

GtkWidget* NewPlacementBox() {
  return GTK_WIDGET(g_object_new(lx_placement_box_get_type(), nullptr));
}

bool IsPlacementBox(GtkWidget* widget) {
  return G_TYPE_CHECK_INSTANCE_TYPE(widget, lx_placement_box_get_type());
}

// With a box of another type, it warns and returns. An appended child lies on top of earlier ones
// within its level.
void PlaceChild(GtkWidget* box, GtkWidget* child, GdkRectangle place, Level level) {
  g_return_if_fail(IsPlacementBox(box));
  StateOf(box).children.push_back(Placement{child, place, level});
  gtk_widget_set_parent(child, box);
}

void SetBoxPicture(GtkWidget* box, GdkPixbuf* picture) {
  g_return_if_fail(IsPlacementBox(box));
  // Share takes a reference of the box's own; null clears the picture. The queued draw repaints
  // with the change.
  StateOf(box).picture = Share(picture);
  gtk_widget_queue_draw(box);
}

}  // namespace lx::gtk
