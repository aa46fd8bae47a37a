#pragma once
// Hands an address to the user's default browser.
#include <string_view>

namespace lx::gtk {

// Launches the desktop's default handler for the address's scheme (what xdg-open uses), with the
// display's launch context. A failure (no handler, the handler will not start) is ignored:
// nothing is shown and nothing is returned.
void OpenInDefaultBrowser(std::string_view url);

}  // namespace lx::gtk
