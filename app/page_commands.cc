/*
 * Opens service pages in the default browser: each of the eight menu handlers takes one field of
 * Pages() and passes it to OpenPage, which starts the click cue and only then hands the address
 * over.
 */
#include "app/page_commands.h"

#include "app/page_addresses.h"
#include "app/sound_cues.h"

namespace lx {
namespace {

void OpenPage(Shell& shell, const std::string& address) {
  StartCue(shell, MenuClickCue());
  shell.platform.OpenInDefaultBrowser(address);
}

}  // namespace

// Pages() builds all ten addresses on first use, so whichever command runs first pays for that.
void OnMenuOfficialSite(Shell& shell) { OpenPage(shell, Pages().officialSite); }
void OnMenuMemberCentre(Shell& shell) { OpenPage(shell, Pages().memberCentre); }
void OnMenuFeedback(Shell& shell) { OpenPage(shell, Pages().feedback); }
void OnMenuDanceMusic(Shell& shell) { OpenPage(shell, Pages().danceMusic); }
void OnMenuContactDirect(Shell& shell) { OpenPage(shell, Pages().contactDirect); }
void OnMenuTencentMicroblog(Shell& shell) { OpenPage(shell, Pages().tencentMicroblog); }
void OnMenuSinaMicroblog(Shell& shell) { OpenPage(shell, Pages().sinaMicroblog); }
void OnMenuOfficialDownload(Shell& shell) { OpenPage(shell, Pages().officialDownload); }

}  // namespace lx
