/*
 * Keeps a small card in step with the bone counts of the pet that is current in Logic().
 * InitializePetItemPanel resets the card and records the present total. StartPetNoticeAppear then
 * compares the new total with that record and, if it differs, starts ShowChange, which slides the
 * card in, changes the pips and slides it out again. The initialization has to come first, since
 * it decides whether the card is active at all.
 */
#include "meta/pets/pet_item_panel.h"

#include "core/tables/skin_table.h"
#include "engine/ui/sprite.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

// The pauses of a showing: before the pips change, before and after the remark, and before it slides away.
constexpr float kBeforePipsSeconds = 0.5f;
constexpr float kBeforeRemarkSeconds = 0.3f;
constexpr float kRemarkSeconds = 0.5f;
constexpr float kLingerSeconds = 1;

struct PetLook {
  const char* picture;
  E_ItemType hint;
};

// By the pet's index, from 1.
constexpr PetLook kPets[] = {
    {"Thumb_ad_pug", E_ItemType::Light},       {"Thumb_ad_corgi", E_ItemType::Light},
    {"Thumb_ad_shiva", E_ItemType::Light},     {"Thumb_ad_cindy", E_ItemType::Magnifying},
    {"Thumb_ad_rudy", E_ItemType::Magnifying}, {"Thumb_ad_nero", E_ItemType::Magnifying},
};

const UserData::PetRewardData* CurrentBones() { return Player().GetPetRewardData(Logic().curPetShopIdx); }

// Turning a waiting bone into an acquired one leaves this sum as it was: 2 + 0 and 1 + 1 both give
// 2. Only a net gain or loss starts a showing.
int Total(const UserData::PetRewardData& bones) { return bones.hadBoneReward + bones.acquiredBoneReward; }

}  // namespace

void QFPetItemPanel::InitializePetItemPanel() {
  // A showing cut off here never reaches its own last lines, so the flag, the remark and the tween
  // are reset by hand. A flag left true would keep later showings waiting forever.
  StopAllRoutines();
  petRewardShowing = false;
  petMsgObj->SetActive(false);
  PetTween->Stop();
  PetTween->ResetToBeginning();

  const auto* bones = CurrentBones();
  const bool canHelp = bones && bones->acquiredBoneReward > 0;
  PetTween->SetActive(canHelp);
  if (!canHelp) return;

  const SkinRow* pet = DT_KX_Skin::GetSkinDataByShopID(Logic().curPetShopIdx);
  // The index counts from 1 and the array from 0, so index 4 reads kPets[3]. An index outside the
  // table leaves both pictures unchanged.
  if (pet && pet->idx >= 1 && pet->idx <= std::ssize(kPets)) {
    petSprite->SetPicture(kPets[pet->idx - 1].picture);
    itemSprite->SetPicture(LogicManager::GetItemSpriteNameByType(kPets[pet->idx - 1].hint) + "_shadow");
  }
  prevRewardCount = Total(*bones);
  SetPips(prevRewardCount);
}

void QFPetItemPanel::SetPips(int total) {
  for (int i = 0; i < std::ssize(pips); ++i) pips[i]->SetActive(i < total);
}

void QFPetItemPanel::StartPetNoticeAppear() {
  const auto* bones = CurrentBones();
  if (!PetTween->GetNode().ActiveInHierarchy() || !bones || Total(*bones) == prevRewardCount) return;
  // Recorded before the routine starts, so a second call with the same total does not queue
  // another showing.
  prevRewardCount = Total(*bones);
  StartRoutine(ShowChange(prevRewardCount));
}

Routine QFPetItemPanel::ShowChange(int total) {
  while (petRewardShowing) co_await NextFrame();
  petRewardShowing = true;
  PetTween->PlayForward();
  co_await Until([this] { return !PetTween->IsPlaying(); });

  co_await RealSeconds(kBeforePipsSeconds);
  SetPips(total);
  if (total == 0) {
    co_await RealSeconds(kBeforeRemarkSeconds);
    petMsgObj->SetActive(true);
    co_await RealSeconds(kRemarkSeconds);
  }
  co_await RealSeconds(kLingerSeconds);

  petMsgObj->SetActive(false);
  PetTween->PlayReverse();
  co_await Until([this] { return !PetTween->IsPlaying(); });
  petRewardShowing = false;
}

}  // namespace palvoro
