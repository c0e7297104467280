// The pages that the game shows in the player's browser.
#pragma once

namespace palvoro {

enum class Page { Terms, Privacy, Support };

// Opens the address that the settings give for the page or, without one, the copy that came with the game.
void OpenPage(Page page);

}  // namespace palvoro
