// The cloud service: sign-in, saved games, rankings and its analytics log.
#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "services/analytics/event_names.h"
#include "services/cloud/ranking.h"

namespace palvoro {

class FirebaseManager {
 public:
  static void EarlyInit();

  // ---- Sign-in and the cloud's copy of the save

  // With `isDBLoad`, and for any user but the one this device last belonged to, the cloud's save is restored.
  // Nothing is uploaded for a user until that has succeeded.
  static void StartCoLogin(const std::string& accessToken, bool isDBLoad);
  static void SignOut();
  // Takes up the user who was signed in when the game last ran.
  static void GetUserProvicerData();
  // Not waited for and not retried: the next save uploads everything again.
  static void SaveToDB(const std::string& text, const std::string& userId, const std::string& child);

  // ---- The rankings of the current puzzle language. Each Load sends Update_RankingList when it is done.

  static void SaveMyBP();
  static void LoadBPRanking();
  // Everyone, as last read.
  static const RankList& bpRankList();
  static RankList LoadBPWorldRanking();
  static RankList LoadTierRanking();
  // Nothing for a player without friends.
  static std::optional<RankList> LoadBPFriendRanking();
  // The player's own entry, if the world list has one.
  static std::shared_ptr<UserRank> myBPRanking();

  // ---- Analytics

  // The device's advertising id, which is asked for the first time.
  static Task<std::string> UserAdid();
  // Zeros and an empty date are left out; `avg` and `valToSum` are never sent.
  static void SendFireBaseLog(const std::string& analyticsEventName, int stage = 0, int answerCount = 0,
                              bool avg = false, double valToSum = 0, int value = 0,
                              const std::string& date = "");
  static void SendFireBaseLog(E_LogEventName event, int stage = 0, int answerCount = 0) {
    SendFireBaseLog(EnumName(event), stage, answerCount);
  }
};

}  // namespace palvoro
