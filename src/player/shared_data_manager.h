// Keeps the values that all puzzle languages share. Every change is saved at once, except where a comment
// says that it waits for the next save. Screens reach most of it through UserDataManager.
#pragma once

#include "player/records/shared_data.h"

namespace palvoro {

class SharedDataManager {
 public:
  static SharedDataManager& Instance();

  // Loads the record, or starts a new one.
  void Init();
  static SharedData CreateNewData();
  void SaveSharedData();
  // Takes over a cloud copy, encoded or plain. A damaged one is refused, and the record stays as it is.
  bool LoadJsonData(const std::string& text);
  // Adopts the values that a version-8 save kept in its record.
  void GetSharedDataInUserData(const UserData& old);

  E_PuzzleLanguage GetPuzzleLanguage() const { return data.selectedLanguage; }
  bool HasSelectedLanguage() const { return GetPuzzleLanguage() != E_PuzzleLanguage::None; }
  // UserDataManager follows with that language's record.
  void SetPuzzleLanguage(E_PuzzleLanguage language);

  void SetTosAgreeTime();
  bool IsAgreeTos() const;
  // True the first time it is asked each day.
  bool CanReceiveDailyReward();

  D_Int32 gold() const { return data.gold; }
  void SetGold(D_Int32 count) { Change(data.gold, count); }
  D_Int32 magniHint() const { return data.magniHint; }
  void SetMagniHint(D_Int32 count) { Change(data.magniHint, count); }
  D_Int32 shuffleHint() const { return data.shuffleHint; }
  void SetShuffleHint(D_Int32 count) { Change(data.shuffleHint, count); }
  D_Int32 lightHint() const { return data.lightHint; }
  void SetLightHint(D_Int32 count) { Change(data.lightHint, count); }
  bool removedAds() const { return data.removedAds; }
  void SetRemovedAds(bool removed) { Change(data.removedAds, removed); }
  bool alreadyFbConnected() const { return data.alreadyFbConnected; }
  void SetAlreadyFbConnected(bool linked) { Change(data.alreadyFbConnected, linked); }
  bool pushOn() const { return data.pushOn; }
  void SetPushOn(bool on) { Change(data.pushOn, on); }
  bool isVibeOn() const { return data.isVibeOn; }
  void SetIsVibeOn(bool on) { Change(data.isVibeOn, on); }
  bool isAppRating() const { return data.isAppRating; }
  void SetIsAppRating(bool asked) { Change(data.isAppRating, asked); }
  int appRating() const { return data.appRating; }
  void SetAppRating(int rating) { Change(data.appRating, rating); }

  // Gives a skin to every language. False when it was owned already.
  bool AddSkin(E_SkinState kind, int idx, int shopIdx, bool isSelect, bool isUpdateQuest);
  bool IsHadSkin(E_SkinState kind, int idx) const;
  UserData::Skins& GetSkinData() { return data.skinDataList; }
  // Adds the character skins that came inside these purchases.
  void CheckPaidSkin(const UserData::Purchases& purchases);

  // One-time products. Changes wait for the next save.
  UserData::Purchases& alreadyPurchasedItem() { return data.purchasedIAPItems; }
  void AddPurchasedItem(int tabGroup, int productIdx);
  void SetPurchasedItem(UserData::Purchases purchases);
  // Appends them all, repeats included.
  void CheckPurchasedItem(UserData::Purchases purchases);

  // Gifts for sharing a stage's picture. Changes wait for the next save.
  void GetReceiveDataInLocalData();
  bool GetReceivedShareGift(int stage);
  void SetReceivedShareGift(int stage, bool received);
  void SetReceivedShareGiftForFireBase(UserData::ShareGifts gifts);

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    SaveSharedData();
  }

  SharedData data;
  bool loaded = false;  // until then nothing is saved, so that a blank record cannot replace the stored one
};

// The language that the puzzles are in.
inline E_PuzzleLanguage PuzzleLanguage() { return SharedDataManager::Instance().GetPuzzleLanguage(); }

}  // namespace palvoro
