#pragma once
// Hands an address to the user's default browser.
#include <string_view>

namespace lx::gtk {

// Starts the desktop's default handler for the address's scheme (what xdg-open uses), with the
// display's launch context, and returns without waiting for it: finding and starting the handler
// can take D-Bus activation or a portal round trip, which must not hold the main loop up. A
// failure (no handler, the handler will not start) is ignored: nothing is shown and nothing is
// reported.
void OpenInDefaultBrowser(std::string_view url);

// True for an http:// or https:// address (the scheme in any case). A page shown in the web view
// may send only such web addresses out to the default browser: any other scheme (file:, a
// desktop's own handlers) would let the page start local programs or open local files.
bool IsWebAddress(std::string_view uri);

}  // namespace lx::gtk
