/*
 * Pairs a program handler with the shell in a heap Binding that the signal connection carries and
 * runs on each emission.
 */
#include "platform/gtk/command_binding.h"

namespace lx::gtk {

namespace {

struct Binding {
  CommandHandler handler;
  Shell* shell;
};

void RunBinding(gpointer, gpointer data) {
  const Binding& binding = *static_cast<Binding*>(data);
  binding.handler(*binding.shell);
}

void FreeBinding(gpointer data, GClosure*) { delete static_cast<Binding*>(data); }

}  // namespace

void BindCommand(gpointer instance, const char* signal, CommandHandler handler, Shell& shell) {
  if (handler == nullptr) return;
  // FreeBinding deletes the Binding once GLib drops this connection.
  g_signal_connect_data(instance, signal, G_CALLBACK(RunBinding), new Binding{handler, &shell},
                        FreeBinding, GConnectFlags{});
}

}  // namespace lx::gtk
