// The pages that the game shows in the player's browser.
#pragma once

#include <string>

namespace palvoro {

enum class Page { Terms, Privacy, Support };

// Opens the address that the settings give for the page or, without one, the copy that came with the game.
void OpenPage(Page page);
// For a page that only some editions have: opens the address from the settings, or says that there is none.
void OpenConfiguredPage(const std::string& address);

}  // namespace palvoro
