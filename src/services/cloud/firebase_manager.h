// The cloud service: sign-in, saved games, rankings and its analytics log.
#pragma once

#include "services/analytics/event_names.h"

namespace palvoro {

class FirebaseManager {
 public:
  static void EarlyInit();
  static void GetUserProvicerData();
  static void SaveToDB(const std::string& jsonStr, const std::string& userId, const std::string& child);
  static void SaveMyBP();
  static void SendFireBaseLog(const std::string& analyticsEventName, int stage = 0, int answerCount = 0,
                              bool avg = false, double valToSum = 0, int value = 0,
                              const std::string& date = "");
};

}  // namespace palvoro
