// What the player has in every puzzle language: gold, hints, purchases and switches. The fields' names and
// order are the save format.
#pragma once

#include "player/records/user_data.h"

namespace palvoro {

struct SharedData {
  RECORD;
  E_PuzzleLanguage FIELD(selectedLanguage);
  DateTime FIELD(agreeTime);
  D_Int32 FIELD(gold);
  bool FIELD(removedAds);
  bool FIELD(alreadyFbConnected);  // linked to an account, which turns the cloud copies on
  bool FIELD(pushOn);
  bool FIELD(isVibeOn, true);
  int FIELD(appRating);
  bool FIELD(isAppRating);
  D_Int32 FIELD(magniHint);
  D_Int32 FIELD(shuffleHint);
  D_Int32 FIELD(lightHint);
  UserData::Skins FIELD(skinDataList);
  UserData::Purchases FIELD(purchasedIAPItems);
  DateTime FIELD(dailyRewardRecievedTime);
  std::optional<UserData::ShareGifts> FIELD(receivedShareGift);  // gathered from the languages on first use
};

}  // namespace palvoro
