// The social network: the player's account, friends and its log of app events.
#pragma once

#include "services/analytics/event_names.h"

namespace palvoro {

class FacebookManager {
 public:
  static void InitFaceBook();
  static bool IsFBLoggedin();
  // Empty while nobody is signed in.
  static std::string UserId();
  static void SendFaceBookLog(const std::string& eventName, const std::string& option1 = "",
                              const std::string& option2 = "", const std::string& option3 = "",
                              const std::string& option4 = "");
  static void SendFaceBookLog(E_FBLogCustomEventName event, const std::string& option1 = "",
                              const std::string& option2 = "", const std::string& option3 = "",
                              const std::string& option4 = "") {
    SendFaceBookLog(EnumName(event), option1, option2, option3, option4);
  }
};

}  // namespace palvoro
