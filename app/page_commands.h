#pragma once
// Menu commands that open one of the service's pages in the default browser.
#include "app/shell.h"

namespace lx {

void OnMenuOfficialSite(Shell& shell);
void OnMenuMemberCentre(Shell& shell);
void OnMenuFeedback(Shell& shell);
void OnMenuDanceMusic(Shell& shell);
void OnMenuContactDirect(Shell& shell);
void OnMenuTencentMicroblog(Shell& shell);
void OnMenuSinaMicroblog(Shell& shell);
void OnMenuOfficialDownload(Shell& shell);

}  // namespace lx
