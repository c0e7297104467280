// Getting and showing a skin, for the screens that offer one.
#pragma once

#include "core/tables/skin_table.h"
#include "engine/scene/node.h"

namespace palvoro {

E_SkinState WearerOfSkin(const SkinRow& skin);
inline bool IsPricedIn(const SkinRow& skin, E_PurchaseType type) {
  return skin.reward_type == static_cast<int>(type);
}
// By its index within its kind; null when the table has none.
const SkinRow* FindSkinRow(E_SkinState kind, int idx);
bool OwnsSkin(const SkinRow& skin);
// The first three pets fetch a word's first letter, the others a tile.
inline bool FetchesLetters(int petShopIdx) { return petShopIdx >= 3001 && petShopIdx <= 3003; }

// Both send UpdateSkinSelect. The second first makes the skin the player's.
void WearSkin(const SkinRow& skin);
void AcquireSkin(const SkinRow& skin);
// Pays in stars or gold and acquires it. Nothing happens if it is owned already or too dear.
void PaySkin(const SkinRow& skin);

// These wait a moment and open a dialog under the skin's name; the caller starts them.
Routine AskAboutSkin(const SkinRow& skin, std::string text, Callback onYes);
Routine TellAboutSkin(const SkinRow& skin, std::string text, const std::string& buttonCaptionId);

// The traveller or pet in that skin. Null, and logged, when there is no such figure.
Node* LoadSkinFigure(const SkinRow& skin, Node& parent, int renderQueue);

}  // namespace palvoro
