#include "platform/gtk/picture_button.h"

#include "platform/gtk/command_binding.h"
#include "platform/gtk/glib_ptr.h"
#include "platform/gtk/picture_decoder.h"
#include "platform/gtk/placement_box.h"
#include "platform/gtk/widget_style.h"

namespace lx::gtk {

namespace {

// The button is its images alone: no frame, padding or themed ground, whatever the theme or
// a skin would give buttons.
constexpr const char* kFlatButtonCss =
    "* { padding: 0; margin: 0; border-style: none; border-width: 0; border-radius: 0;"
    " background: none; box-shadow: none; outline-style: none; min-width: 0; min-height: 0; }";

struct ButtonPictures {
  GObjectPtr<GdkPixbuf> normal;  // slot 1
  GObjectPtr<GdkPixbuf> lit;     // slot 2
  GtkWidget* view;               // the button's child; owned by the button
};

void ShowPictureForState(GtkWidget* button, GtkStateFlags, gpointer data) {
  const auto& pictures = *static_cast<ButtonPictures*>(data);
  const GtkStateFlags state = gtk_widget_get_state_flags(button);
  const bool lit = (state & (GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_ACTIVE)) != 0;
  SetBoxPicture(pictures.view, lit && pictures.lit ? pictures.lit.get() : pictures.normal.get());
}

void FreePictures(gpointer data, GClosure*) { delete static_cast<ButtonPictures*>(data); }

}  // namespace

GtkWidget* BuildPictureButton(const ControlForm& form, Shell& shell) {
  GtkWidget* button = gtk_button_new();
  gtk_button_set_relief(GTK_BUTTON(button), GTK_RELIEF_NONE);
  gtk_widget_set_can_focus(button, FALSE);
  AddStyleClass(button, "lx-picture-button");
  AddWidgetCss(button, kFlatButtonCss);

  auto* pictures = new ButtonPictures{DecodePicture(form.images[0]),
                                      DecodePicture(form.images[1]), NewPlacementBox()};
  // The images follow the same fitting rule as picture boxes: natural size from the top-left.
  SetBoxPicture(pictures->view, pictures->normal.get());
  gtk_widget_show(pictures->view);
  gtk_container_add(GTK_CONTAINER(button), pictures->view);
  g_signal_connect_data(button, "state-flags-changed", G_CALLBACK(ShowPictureForState), pictures,
                        FreePictures, GConnectFlags{});
  BindCommand(button, "clicked", form.onClicked, shell);
  return button;
}

}  // namespace lx::gtk
