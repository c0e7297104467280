/*
 * Holds one SharedData record in memory and writes it out whole, as one encoded text, to the
 * device and, when cloud copies are wanted, to the cloud as well. Nothing is written until Init or
 * a successful LoadJsonData has set loaded. Setters that go through Change save at once, while
 * those for purchases and share gifts touch memory only and rely on a later SaveSharedData. Share
 * gifts are gathered from the stored container when they are first needed.
 */
#include "player/shared_data_manager.h"

#include "core/common.h"
#include "core/tables/shop_table.h"
#include "core/tables/skin_table.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "engine/scene/singleton.h"
#include "meta/quests/quest_manager.h"
#include "platform/log.h"
#include "player/records/record_rules.h"
#include "player/storage/cloud_copy.h"
#include "player/storage/save_text.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// An agreement from before this year was to older terms.
constexpr int kTermsYear = 2020;
constexpr int kBundleTab = 1;
constexpr int kFirstPetShopIdx = 3000;

std::string ShareGiftKey(int stage) { return fmt::format("stage{}", stage); }

// Share gifts are gathered from saves of any age, even those too old to be migrated.
std::string NewestContainerJson() {
  for (int version = QFCommon::USER_DATA_VERSION; version >= 1; --version) {
    const auto text =
        QFUtil::GetPlayerPrefs_String(E_PlayerPrefsKeys::TotalUserData, "", VersionPrefix(version));
    if (!text.empty()) return DecodeSaveText(text);
  }
  return "";
}

}  // namespace

SharedDataManager& SharedDataManager::Instance() { return PerRun<SharedDataManager>(); }

void SharedDataManager::Init() {
  // A stored text that was damaged has already been copied to a backup here, so the next save may
  // replace it.
  data = ReadStoredSharedData().value_or(CreateNewData());
  loaded = true;
}

SharedData SharedDataManager::CreateNewData() { return {.agreeTime = DateTime(1970, 1, 1)}; }

void SharedDataManager::SaveSharedData() {
  if (!loaded) return;
  const std::string text = EncodeSaveText(ToJson(data));
  QFUtil::SetPlayerPrefs(E_PlayerPrefsKeys::SharedData, text);
  if (CloudCopiesWanted()) UploadCloudCopy("SharedData", text);
}

bool SharedDataManager::LoadJsonData(const std::string& text) {
  auto [incoming, intact] = ParseSharedData(DecodeSaveText(text));
  if (!intact) {
    LogError("The cloud copy of SharedData is damaged; the one on this device stays");
    KeepBackup("CloudSharedData", text);
    return false;
  }
  // The progress in the cloud has yet to be restored, and must not be overwritten from here first.
  const CloudUploadHold hold;
  data = std::move(*incoming);
  // Has to be set before the save, which otherwise does nothing; a cloud copy can thus be taken
  // over without Init.
  loaded = true;
  SaveSharedData();
  Player().FollowPuzzleLanguage();
  return true;
}

// Plain values replace the shared ones, skins are added only if not yet owned, and purchases are
// appended, so running it twice with one save would list its purchases twice.
void SharedDataManager::GetSharedDataInUserData(const UserData& old) {
  data.selectedLanguage = E_PuzzleLanguage::English;
  data.agreeTime = old.agreeTime;
  data.gold = old.gold;
  data.removedAds = old.removedAds;
  data.alreadyFbConnected = old.alreadyFbConnected;
  data.pushOn = old.pushOn;
  data.isVibeOn = old.isVibeOn;
  data.appRating = old.appRating;
  data.isAppRating = old.isAppRating;
  data.magniHint = old.magniHint;
  data.shuffleHint = old.shuffleHint;
  data.lightHint = old.lightHint;
  CheckPurchasedItem(old.purchasedIAPItems);
  for (const auto& [kind, skins] : old.skinDataList.value_or(UserData::Skins{}))
    for (const UserData::SkinData& skin : skins)
      if (!IsHadSkin(kind, skin.idx)) data.skinDataList[kind].push_back(skin);
  GetReceiveDataInLocalData();
  SaveSharedData();
}

void SharedDataManager::SetPuzzleLanguage(E_PuzzleLanguage language) {
  Change(data.selectedLanguage, language);
  Player().FollowPuzzleLanguage();
}

void SharedDataManager::SetTosAgreeTime() { Change(data.agreeTime, TimeUtils::NOW()); }

// Only the year counts: 31 December 2019 is too old and 1 January 2020 is enough. The 1970 of a
// new record therefore reads as not agreed.
bool SharedDataManager::IsAgreeTos() const { return data.agreeTime.Year() >= kTermsYear; }

// Asking also claims: the day is stamped and saved before true is returned, so call it only when
// the reward will be handed out. A second call on the same day gives false.
bool SharedDataManager::CanReceiveDailyReward() {
  const DateTime now = TimeUtils::NOW();
  if (data.dailyRewardRecievedTime.IsSameDay(now)) return false;
  Change(data.dailyRewardRecievedTime, now);
  return true;
}

bool SharedDataManager::AddSkin(E_SkinState kind, int idx, int shopIdx, bool isSelect, bool isUpdateQuest) {
  if (IsHadSkin(kind, idx)) return false;
  data.skinDataList[kind].push_back({kind, isSelect, idx, shopIdx});
  // Reached only for a skin that was not owned, so a repeated grant cannot advance the quest
  // twice. Index 0 never counts towards it.
  if (idx != 0 && isUpdateQuest) QuestManager::Instance().UpdateQuestData(SkinQuestOf(kind), 1);
  SaveSharedData();
  return true;
}

bool SharedDataManager::IsHadSkin(E_SkinState kind, int idx) const {
  return FindSkin(data.skinDataList, kind, idx) != nullptr;
}

// Goes from each bundle product to its item rows and from those to the skins. Since AddSkin
// refuses what is owned, the same purchases can be passed again.
void SharedDataManager::CheckPaidSkin(const UserData::Purchases& purchases) {
  for (const int productIdx : purchases.ValueOr(kBundleTab)) {
    const auto* product = DT_KX_Shop::GetShopIapDataByProductIDX(productIdx);
    if (!product) continue;
    for (const ProductItemRow* item : DT_KX_Shop::GetShopItemListByRefIdx(product->product_refgidx)) {
      if (item->itm_type != static_cast<int>(E_ItemType::Skin)) continue;
      // Products hold characters only: a pet's or any higher shop index is passed over.
      const auto* skin = DT_KX_Skin::GetSkinDataByShopID(item->itm_v2);
      const E_SkinState kind = SkinKindOfShopIdx(item->itm_v2);
      if (skin && item->itm_v2 < kFirstPetShopIdx) AddSkin(kind, skin->idx, skin->shop_idx, false, true);
    }
  }
}

void SharedDataManager::AddPurchasedItem(int tabGroup, int productIdx) {
  AddOnce(data.purchasedIAPItems[tabGroup], productIdx);
}

void SharedDataManager::SetPurchasedItem(UserData::Purchases purchases) {
  data.purchasedIAPItems = std::move(purchases);
}

void SharedDataManager::CheckPurchasedItem(UserData::Purchases purchases) {
  for (const auto& [tabGroup, products] : purchases)
    std::ranges::copy(products, std::back_inserter(data.purchasedIAPItems[tabGroup]));
}

void SharedDataManager::GetReceiveDataInLocalData() {
  if (data.receivedShareGift) return;
  // The optional tells whether gathering has been done. It is filled before anything is read, so a
  // container that cannot be parsed leaves an empty list and is not tried again.
  UserData::ShareGifts& gifts = data.receivedShareGift.emplace();
  const auto stored = ParseContainer(NewestContainerJson());
  if (!stored.record) return;
  // A gift received in any language counts for all: false in one record and true in another gives
  // true.
  for (const auto& [name, record] : stored.record->info)
    for (const auto& [key, received] : record.receivedShareGift) gifts[key] |= received;
}

bool SharedDataManager::GetReceivedShareGift(int stage) {
  GetReceiveDataInLocalData();
  return data.receivedShareGift->ValueOr(ShareGiftKey(stage));
}

void SharedDataManager::SetReceivedShareGift(int stage, bool received) {
  GetReceiveDataInLocalData();
  (*data.receivedShareGift)[ShareGiftKey(stage)] = received;
}

// Replaces whatever was gathered and counts as gathered itself, so the stored container is not
// read for gifts afterwards.
void SharedDataManager::SetReceivedShareGiftForFireBase(UserData::ShareGifts gifts) {
  data.receivedShareGift = std::move(gifts);
}

}  // namespace palvoro
