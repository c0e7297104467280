// What the skin screen says about the skin being previewed, and the button under that.
#include "core/tables/caption_table.h"
#include "core/tables/reward_tables.h"
#include "meta/skins/skin.h"
#include "meta/skins/wardrobe.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr char kPurchasePulse[] = "PulsePurchaseButton";
constexpr int kPurchasePulses = 3;
constexpr float kPurchasePulseSeconds = 3;

}  // namespace

// The address of the row is kept in previewSkinData, so the row has to outlive the preview. The
// pet and outfit parts exclude each other, and the Describe method that runs fills the part just
// switched on.
void KXSkin::Preview(const SkinRow& row) {
  SkinBrowser::Preview(row);
  previewSkinData = &row;
  const bool isPet = WearerOfSkin(row) == E_SkinState::Pet;
  nameLb->SetCaption(row.caption_id);
  petAvilityPart->SetActive(isPet);
  skinMissionBonusPart->SetActive(!isPet);
  isPet ? DescribePet(row) : DescribeOutfit(row);
  UpdatePurchaseButton(row);
}

void KXSkin::DescribePet(const SkinRow& pet) {
  firstTitleLb->SetCaption("caption275");
  firstDescLb->SetCaption("caption251");
  firstDesc2Lb->SetText("");
  secondDescLb->SetCaption("caption303");
  skillIcon->SetPicture(IsPricedIn(pet, E_PurchaseType::DailyStar) ? "item_02_shadow" : "item_01_shadow");
  // These are the bones of the pet that is out with the player, whichever is being looked at.
  PetLb->SetText(
      fmt::format("{}/{}", Player().AcquiredBoneReward() + Player().HadBoneReward(), kBonesPerRefill));
  // With no reward rows for this pet, petItemSprite keeps the picture it had.
  const auto rewards = DT_KX_Bonereward::GetBoneRewardDataListByGidx(pet.shop_idx);
  if (!rewards.empty())
    petItemSprite->SetPicture(
        LogicManager::GetItemSpriteNameByType(static_cast<E_ItemType>(rewards.front()->type)));
}

void KXSkin::DescribeOutfit(const SkinRow& outfit) {
  // The range starts one above min_stage, and its end is capped by the last stage in the table but
  // never falls below the start. With min_stage 20 and max_stage 40, a table ending at 30 gives 21
  // to 30, and one ending at 15 gives 21 to 21.
  const int lastStage =
      std::max(outfit.min_stage + 1, std::min(outfit.max_stage, DT_KX_StageList::GetStageTableLastStageID()));
  firstTitleLb->SetCaption("caption274");
  firstDescLb->SetText(IsPricedIn(outfit, E_PurchaseType::Quest)
                           ? Caption("caption280")
                           : Caption("caption054", outfit.min_stage + 1, lastStage));
  firstDesc2Lb->SetCaption("caption250");
  secondDescLb->SetCaption("caption302");
  skillIcon->SetPicture(outfit.flag_name);
  timeMissionLb->SetText(fmt::format("+{}", outfit.time_bonus));
  wrongMissionlb->SetText(fmt::format("+{}", outfit.fail_bonus));
  tryMissionLb->SetText(fmt::format("+{}", outfit.try_bonus));
}

// A worn skin has a themed plate, white text and no clicks; an owned one that is not worn has the
// colours reversed. An unowned one has no text, since a trophy or the price stands there instead.
void KXSkin::UpdatePurchaseButton(const SkinRow& skin) {
  const bool owned = OwnsSkin(skin), worn = Player().SkinIsSelected(WearerOfSkin(skin), skin.idx);
  const bool awaitsQuest = !owned && IsPricedIn(skin, E_PurchaseType::Quest);
  const Color theme = Logic().GetUIColorByTheme();
  btnSprite->color = worn || awaitsQuest ? theme : kWhite;
  btnCol->SetEnabled(!worn);
  commonBtnLb->SetText(owned ? Caption(worn ? "caption111" : "caption109") : "");
  commonBtnLb->color = worn ? kWhite : theme;
  achieveObj->SetActive(awaitsQuest);
  costObj->SetActive(!owned && !awaitsQuest);
  costIcon->SetPicture(IsPricedIn(skin, E_PurchaseType::DailyStar) ? "icon_star_02" : "icon_coin");
  costLb->SetText(std::to_string(skin.price));

  // A series that is under way starts counting again instead of being doubled.
  const bool underWay = std::exchange(purchaseBtnScaleCount, 0) != 0;
  if (owned)
    StopRoutine(kPurchasePulse);
  else if (!underWay)
    ControlIEnumerator(PulsePurchaseButton(), kPurchasePulse);
}

// The count is a member so that UpdatePurchaseButton can rewind a running series. Rewound to 0
// during the third wait, it becomes 1 when that wait ends, and two more throbs follow.
Routine KXSkin::PulsePurchaseButton() {
  for (; purchaseBtnScaleCount < kPurchasePulses; ++purchaseBtnScaleCount) {
    purchaseBtnScale->Restart();
    co_await Seconds(kPurchasePulseSeconds);
  }
  // Zero means that no series is running. Left at 3, it would make the next preview of an unowned
  // skin take one to be under way and start nothing.
  purchaseBtnScaleCount = 0;
}

}  // namespace palvoro
