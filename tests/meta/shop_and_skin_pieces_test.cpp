// Prices, missing rows, and the pieces of the shop and the wardrobe that no screen uses.
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "meta/pets/popup_dog_reward.h"
#include "meta/shop/dormant_slots.h"
#include "meta/shop/price.h"
#include "meta/skins/skin_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

// The currency code stays, while the sign is dropped and thousands are grouped. Dollars get two
// decimals, and other currencies lose trailing zeros, so 10.50 becomes 10.5. A number that cannot
// be read, such as 1.2.3, leaves the code and the space after it; a price without a code leaves
// the space alone.
TEST(ShopPrice, KeepsCentsForDollarsOnly) {
  const std::pair<const char*, const char*> cases[] = {{"USD $0.99", "USD 0.99"},
                                                       {"USD 1200", "USD 1,200.00"},
                                                       {"KRW ₩12,000", "KRW 12,000"},
                                                       {"EUR 10.50", "EUR 10.5"},
                                                       {"EUR 1.05", "EUR 1.05"},
                                                       {"EUR 1.2.3", "EUR "},
                                                       {"0", " "}};
  for (const auto& [store, shown] : cases) EXPECT_EQ(Price::Parse(store).Text(), shown) << store;
}

class SparePieces : public Scenario {
 protected:
  SparePieces() { StartInLobby(12); }

  // On one of the empty popups.
  template <class Slot>
  Slot& Host(E_PrefabName slot, E_PopupPrefab popup = E_PopupPrefab::QF_4010_0_Popup_LimitedProduct) {
    // The slot needs a popup as its parent, so one is loaded first and the slot is placed on it.
    return *LoadItem<Slot>(slot, *LoadPopup(popup));
  }
};

TEST_F(SparePieces, ALimitedPackHidesWhenBoughtAndAnOfferSlotSells) {
  const int gold = Player().GetGold();
  // The pack is on sale for a limited time, so that time has to be running before the slot is told
  // which product to show.
  Player().SetLimitedItemTime(302, 60);
  Node& pack = Host<QFShopPackSlotPref>(E_PrefabName::ShopPackSlotPref);
  SendGameEvent(GameEventType::EnterInit, 302, true);
  WaitForLabel("1,200");
  Tap("OnClickPurchase");
  ConfirmPurchase();
  WaitUntil([&] { return !pack.ActiveSelf(); }, "the pack to hide");
  ClosePopups();

  QFPopup* host = LoadPopup(E_PopupPrefab::QF_4011_0_Popup_SpellingUfo);
  // The popup gets its own event before the slot exists, so the slot hears only the next one,
  // which names product 303.
  SendGameEvent(GameEventType::EnterInit);
  LoadItem(E_PrefabName::ShopUFOPopupSlotPref, *host);
  SendGameEvent(GameEventType::EnterInit, 303);
  TapLabel("USD 0.99");
  ConfirmPurchase();
  Wait(1);
  // The pack brings 1,200 gold and the offer 300, which shows that each was granted exactly once.
  EXPECT_EQ(Player().GetGold(), gold + 1200 + 300);
}

TEST_F(SparePieces, ACalendarSlotSellsItsSkinForAdvertisements) {
  // Works on a copy of the row, so the shared table keeps its own price. Paid in advertisements, a
  // price of 2 means two of them.
  SkinRow skin = *DT_KX_Skin::GetSkinDataByShopID(2003);
  skin.reward_type = static_cast<int>(E_PurchaseType::Ads);
  skin.price = 2;
  Host<KXSkinSlotPref>(E_PrefabName::SkinSlotPref).Setup(skin, E_SkinState::CharTwo, false, false, true);
  // The skin is still missing after the first advertisement, at 1/2. The second one grants it and
  // also puts it on.
  for (const char* progress : {"0/2", "1/2"}) {
    WaitForLabel(progress);
    EXPECT_FALSE(Player().IsHadSkin(E_SkinState::CharTwo, 3));
    Tap("OnClickSprite");
    Tap("OnClickOneBtn");
    WatchAdvertisement();
  }
  Wait(1);
  EXPECT_TRUE(Player().SkinIsSelected(E_SkinState::CharTwo, 3));
}

TEST_F(SparePieces, TheDogsBoxCanDrawTheDaysGift) {
  // The gift may be gold or one of three kinds of hint, so their sum is compared. It grows by the
  // amount on the label whichever was drawn.
  const auto wealth = [] {
    return Player().GetGold() + Player().GetLightHint() + Player().GetMagniHint() +
           Player().GetShuffleWorkHint();
  };
  const int before = wealth();
  auto* box = LoadPopup<KXPopupDogReward>(E_PopupPrefab::QF_4001_1_Popup_DogReward);
  SendGameEvent(GameEventType::EnterInit, false);
  // Opening the box alone must not grant anything; drawing is a separate step.
  EXPECT_EQ(wealth(), before);
  // From 99 the day goes to 1 and not to 100, and the draw still yields a gift.
  Player().SetDailyRewardNum(99);
  box->ChooseItems();
  EXPECT_EQ(Player().DailyRewardNum(), 1);
  EXPECT_EQ(std::to_string(wealth() - before), box->itemAmountLb->Text());
}

TEST_F(SparePieces, NothingIsSpentOnAMissingRow) {
  LoadPopup(E_PopupPrefab::QF_4014_0_Popup_Subscribe);
  // No product has this number, so tapping purchase must not lead to the question that confirms
  // it.
  SendGameEvent(GameEventType::EnterInit, 999);
  Tap("OnClick_Purchase");
  Wait(1);
  EXPECT_FALSE(HasPopup("TwoBtn"));
  ClosePopups();

  // Opened with no pet chosen, the popup answers with a notice, which has to close before the next
  // part.
  LoadPopup(E_PopupPrefab::QF_4000_0_Popup_PetAd);
  WaitForPopupToClose("OneBtn_new");

  // A pet with bones, for which the table names no reward.
  Player().AddSkin(E_SkinState::Pet, 7, 3007, false, false);
  // The popup opens for pet 3001 and the choice moves to 3007 only afterwards, so the missing
  // reward is met when the advertisement has been watched and not on opening.
  Logic().SetPetShopIdx(3001);
  LoadPopup(E_PopupPrefab::QF_4000_0_Popup_PetAd);
  Logic().SetPetShopIdx(3007);
  Tap("CallBack_BoneRewardStart");
  WatchAdvertisement();
  WaitForPopupToClose("OneBtn_new");
  EXPECT_FALSE(HasPopup("DogReward"));
  // The bones are still 3, so a reward that cannot be given costs none of them.
  EXPECT_EQ(Player().HadBoneReward(), 3);
}

}  // namespace
}  // namespace palvoro
