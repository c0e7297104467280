/*
 * Gives the skin screens one place to look up, buy, wear and show skins. The wearer is derived
 * from the shop index each time, and ownership is asked of the player's data. Buying runs from
 * PaySkin through AcquireSkin to WearSkin, so a bought skin is also put on at once.
 */
#include "meta/skins/wardrobe.h"

#include "core/effects/render_queue_control.h"
#include "core/game_log.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/anim/skeleton.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr float kDialogDelay = 0.1f;

std::string DialogTitle(const SkinRow& skin) { return Caption("caption130", Caption(skin.caption_id)); }

}  // namespace

E_SkinState WearerOfSkin(const SkinRow& skin) { return SkinKindOfShopIdx(skin.shop_idx); }

const SkinRow* FindSkinRow(E_SkinState kind, int idx) {
  return FirstWhere(DT_KX_Skin::GetSkinTableList(kind), &SkinRow::idx, idx);
}

bool OwnsSkin(const SkinRow& skin) { return Player().IsHadSkin(WearerOfSkin(skin), skin.idx); }

// The event carries the index but not the kind it belongs to.
void WearSkin(const SkinRow& skin) {
  Player().SelectSkin(WearerOfSkin(skin), skin.idx);
  SendGameEvent(GameEventType::UpdateSkinSelect, skin.idx);
}

void AcquireSkin(const SkinRow& skin) {
  Player().AddSkin(WearerOfSkin(skin), skin.idx, skin.shop_idx, true, true);
  WearSkin(skin);
  // The save that AddSkin made still has the old skin on as well.
  Player().SaveUserData();
}

void PaySkin(const SkinRow& skin) {
  // Everything but a star price is taken as gold, so a skin priced in advertisements or by quest
  // must not come here.
  const E_ItemType currency =
      IsPricedIn(skin, E_PurchaseType::DailyStar) ? E_ItemType::DailyStar : E_ItemType::Gold;
  // Ownership is tested before spending, so a repeated call costs nothing, and a failed spend
  // grants nothing.
  if (!OwnsSkin(skin) && Player().SpendItemType(currency, skin.price)) AcquireSkin(skin);
}

Routine AskAboutSkin(const SkinRow& skin, std::string text, Callback onYes) {
  return PopupManager::Instance().LoadDelayedPopup_TwoButton(kDialogDelay, DialogTitle(skin), std::move(text),
                                                             Caption("caption040"), Caption("caption039"),
                                                             std::move(onYes), {}, false);
}

Routine TellAboutSkin(const SkinRow& skin, std::string text, const std::string& buttonCaptionId) {
  return PopupManager::Instance().LoadDelayedPopup_OneButton(kDialogDelay, DialogTitle(skin), std::move(text),
                                                             Caption(buttonCaptionId));
}

Node* LoadSkinFigure(const SkinRow& skin, Node& parent, int renderQueue) {
  auto* figure = LoadItem<Skeleton>(skin.image_name, parent);
  if (!figure) {
    QFLogError("스켈레톤을 찾을 수 없습니다 : " + skin.image_name);
    return nullptr;
  }
  // For a pet, image_name alone decides the look; its skin_name goes unused here.
  if (WearerOfSkin(skin) != E_SkinState::Pet) figure->SetSkin(skin.skin_name);
  // GetOrAdd reuses a control the figure already carries instead of adding a second.
  figure->GetNode().GetOrAdd<QFRenderQueueControl>().SetRenderQueue(renderQueue);
  return &figure->GetNode();
}

}  // namespace palvoro
