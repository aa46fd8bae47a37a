/*
 * Binds each appearance command to a fixed skin number: ChangeSkin starts the skin-change cue and
 * then asks the skin manager to apply that number.
 */
#include "app/skin_commands.h"

#include "app/sound_cues.h"

namespace lx {
namespace {

// Nothing records the skin in force: choosing the one already applied applies it again.
void ChangeSkin(Shell& shell, SkinNumber number) {
  StartCue(shell, SkinChangeCue());
  shell.skins.ApplySkin(number);
}

}  // namespace

// The numbers do not follow menu order, and 2, 3 and 4 have no command; 5 is also the skin
// OnMainWindowCreated applies at start.
void OnMenuSkinChineseStyle(Shell& shell) { ChangeSkin(shell, 13); }
void OnMenuSkinLightBlue(Shell& shell) { ChangeSkin(shell, 11); }
void OnMenuSkinFashion(Shell& shell) { ChangeSkin(shell, 12); }
void OnMenuSkinGrey(Shell& shell) { ChangeSkin(shell, 10); }
void OnMenuSkinAlluringBlack(Shell& shell) { ChangeSkin(shell, 9); }
void OnMenuSkinMediaStorm(Shell& shell) { ChangeSkin(shell, 8); }
void OnMenuSkinBlockBrown(Shell& shell) { ChangeSkin(shell, 6); }
void OnMenuSkinBrightGreen(Shell& shell) { ChangeSkin(shell, 7); }
void OnMenuSkinClassicBlue(Shell& shell) { ChangeSkin(shell, 1); }
void OnMenuSkinDefault(Shell& shell) { ChangeSkin(shell, 5); }

}  // namespace lx
