// The social network: the player's account, friends and its log of app events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/analytics/event_names.h"

namespace palvoro {

class FacebookManager {
 public:
  static void InitFaceBook();
  // Game time stands still while the network's own screens cover the game.
  static void OnHideGame(bool isGameShown);

  // Logs in, and then signs in to the cloud. With `isLoad` the cloud's save replaces the one on this device.
  static void FBLogin(bool isLoad);
  // What a "link" button does: logs in if the game was ever linked, and otherwise explains linking first.
  static void LogInOrOfferLink(bool isLoad);
  static void FBLogOut();
  static bool IsFBLoggedin();

  // The cloud user. Empty until a sign-in, and kept after a log-out.
  static std::string getFBId();
  static std::string getDisplayname();
  static void SetUserProvicerData(const std::string& userId, const std::string& userName);

  // The address of the player's picture.
  static std::string GetDisplayPic();
  static void UpdateUserPicture();

  // The friends' user ids; nothing until a request has succeeded.
  static const std::optional<std::vector<std::string>>& GetFriendList();
  // Answers with UpdateFriendList, also when it fails.
  static void UpdateUserFriend();

  // Empty options are left out.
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
