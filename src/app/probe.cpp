#include "app/probe.h"

#include "core/game/game_manager.h"
#include "core/game/journal.h"
#include "core/popup/popup_manager.h"
#include "engine/scene/scenes.h"
#include "meta/shop/shop_slot_pref.h"

namespace palvoro::probe {

std::string SceneName() { return CurrentSceneName(); }

std::string ScreenName() { return EnumName(GameManager::Exists() ? Game().CurrentUI() : E_CurrentUI::None); }

std::vector<std::string> Popups() {
  std::vector<std::string> names;
  // The lobby puts a limited offer up as a card of its own, under any popup and kept by no popup manager.
  const std::string offerCard = Description(E_PopupPrefab::QF_4026_0_Popup_ShopSpecial);
  for (const QFShopSlotPref* card : UiRoot().GetAllInChildren<QFShopSlotPref>())
    if (card->GetNode().name == offerCard) names.push_back(offerCard);
  if (!PopupManager::Exists()) return names;
  for (const auto& open : PopupManager::Instance().OpenPopups()) names.push_back(Description(open.prefab));
  return names;
}

std::vector<std::string> TakeSounds() { return TakeRecordedSounds(); }

std::vector<Event> TakeEvents() {
  std::vector<Event> events;
  for (auto& [name, params] : TakeRecordedEvents()) events.push_back({std::move(name), std::move(params)});
  return events;
}

}  // namespace palvoro::probe
