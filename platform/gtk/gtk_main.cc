// The lanxi-music executable on a Linux desktop: puts the program's parts together and hands
// over to the program's entry.
#include <glib.h>
#include <gtk/gtk.h>

#include "app/program_entry.h"
#include "app/shell.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/posix/dl_skin_engine_binder.h"
#include "platform/posix/posix_file_system.h"
#include "resources/carried_data.h"
#include "skins/skin_manager.h"
#include "skins/skin_table.h"

// The program takes no command line: main() does not even receive it, so neither GTK nor
// anything else can read an argument.
int main() {
  // The name the desktop knows the program's windows and tray icon by (their WM_CLASS).
  g_set_prgname("lanxi-music");
  g_set_application_name("岚汐音乐客户端");
  gtk_init(nullptr, nullptr);

  lx::gtk::GtkPlatform platform(lx::carried::ApplicationIcon());
  lx::PosixFileSystem files;
  lx::DlSkinEngineBinder engine(lx::SkinEngineLibraryPath(files, files.ProgramDirectory()));
  lx::SkinManager skins(files, engine, lx::BuiltInSkins(), lx::SkinEngineLibraryFile());
  lx::Shell shell{platform, skins};
  platform.AttachShell(shell);

  // Ends the process itself, through EndProgram.
  lx::ProgramEntry(shell);
  return 0;
}
