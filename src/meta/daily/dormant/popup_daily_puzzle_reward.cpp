/*
 * Drives a skin screen on top of SkinBrowser, adding labels for the previewed character and pet
 * and for the player's gold. EnterInit brings the first tab and opens the other events; from then
 * on SetSkin previews a skin, while UpdateSkinSelect marks its slot as well. Both end in Preview,
 * which lets the base act first and then updates a label.
 */
#include "meta/daily/dormant/popup_daily_puzzle_reward.h"

#include "core/game/game_manager.h"
#include "core/sound/play_sound.h"
#include "kit/buttons.h"
#include "kit/pieces.h"
#include "kit/surfaces.h"
#include "player/user_data_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {

void QFPopupDailyPuzzleReward::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::EnterInit:
      // Heard once: a further EnterInit, sent for another screen, must not set this one up again.
      UnregisterGameEvent(GameEventType::EnterInit);
      return EnterInit(ge.ReadEnum<E_SkinState>());
    case GameEventType::UpdateGold: return UpdateGold();
    case GameEventType::SetSkin: return SetSkin(ge.ReadInt());
    case GameEventType::UpdateSkinSelect: return UpdateSelect(ge.ReadInt());
    default: return;
  }
}

void QFPopupDailyPuzzleReward::EnterInit(E_SkinState firstTab) {
  RegisterGameEvents({GameEventType::SetSkin, GameEventType::UpdateGold, GameEventType::UpdateSkinSelect});
  // Set before UpdateTabUI, the same order that OnClickTab keeps.
  curState = firstTab;
  UpdateTabUI();
  Game().AddBackButtonEvent(ACTION(*this, OnClickBack));
  PreviewWorn(E_SkinState::Pet);
  PreviewWorn(E_SkinState::CharOne);
  UpdateGold();
  SendGameEvent(GameEventType::StopPetAnimation);
}

void QFPopupDailyPuzzleReward::OnClickTab(E_SkinState kind) {
  // The exchange stores the new tab and returns the old one, so a tap on the open tab ends here,
  // without sound or redraw.
  if (std::exchange(curState, kind) == kind) return;
  PlayClick();
  UpdateTabUI();
}

// The two character kinds share CharLb and have one fixed caption each, whatever the skin; a pet
// shows its own row's caption. The other label keeps its text.
void QFPopupDailyPuzzleReward::Preview(const SkinRow& row) {
  SkinBrowser::Preview(row);
  switch (DT_KX_Skin::GetSkinStateByShopID(row.shop_idx)) {
    case E_SkinState::CharOne: return CharLb->SetCaption("caption120");
    case E_SkinState::CharTwo: return CharLb->SetCaption("caption121");
    case E_SkinState::Pet: return PetLb->SetCaption(row.caption_id);
  }
}

// The slots on show are all of the open kind, so the index names the skin.
void QFPopupDailyPuzzleReward::SetSkin(int idx) {
  // An index that no slot carries changes nothing.
  for (const KXSkinSlotPref* slot : skinSlotPrefList)
    if (slot->idx == idx) Preview(*slot->skinTableData);
}

void QFPopupDailyPuzzleReward::UpdateSelect(int idx) {
  // Every slot is told, so that the earlier choice loses its mark.
  for (KXSkinSlotPref* slot : skinSlotPrefList) slot->UpdateSelectable(slot->idx == idx);
  SetSkin(idx);
}

void QFPopupDailyPuzzleReward::UpdateGold() { GoldLb->SetText(std::to_string(Player().GetGold())); }

void QFPopupDailyPuzzleReward::OnClickShop() {
  PlayClick();
  OpenShop();
}

void BuildDailyPuzzleRewardScreen(Node& root) {
  auto& screen = root.Add<QFPopupDailyPuzzleReward>();
  // BuildSkinBrowser fills in the shared part and returns the node beside it, where this screen's
  // own labels and buttons go.
  Node& beside = BuildSkinBrowser(screen);
  Node& card = kit::Card(beside, {0, 50}, {392, 300});
  screen.CharLb = kit::Text(card, {0, 86}, {340, 56}, kit::kTitle);
  screen.PetLb = kit::Text(card, {0, 24}, {340, 48}, kit::kBody.In(kit::kSoftInk));
  screen.GoldLb = kit::Amount(card, {0, -60}, "item_gold").label;
  kit::RoundButton(beside, kit::kCream, {-64, -160}, "glyph_back", ACTION(screen, OnClickBack));
  kit::RoundButton(beside, kit::kCream, {64, -160}, "icon_shop", ACTION(screen, OnClickShop));
}

}  // namespace palvoro
