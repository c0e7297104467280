/*
 * Decides whether a save may also go to the cloud, and sends it to the signed-in user's node. The
 * hold is the owner count of one shared token: Holds keeps the first reference and each living
 * CloudUploadHold adds another.
 */
#include "player/storage/cloud_copy.h"

#include <algorithm>

#include "engine/scene/singleton.h"
#include "platform/log.h"
#include "player/shared_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

// Every hold shares the token. One may end with a routine that is torn down after the rest of the run.
struct Holds {
  std::shared_ptr<const int> token = std::make_shared<int>();
};

// The id becomes one step of a database path: "12345" passes, while "a/b", ".." and an empty id do
// not.
bool IsOnePathSegment(std::string_view id) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !id.empty() && id != "." && id != ".." && std::ranges::none_of(id, forbidden);
}

}  // namespace

CloudUploadHold::CloudUploadHold() : token(PerRun<Holds>().token) {}
CloudUploadHold::~CloudUploadHold() = default;

bool CloudCopiesWanted() {
  // Two holds make the count 3; uploads can resume once it is back at 1.
  const bool held = PerRun<Holds>().token.use_count() > 1;
  return !held && SharedDataManager::Instance().alreadyFbConnected() && FacebookManager::IsFBLoggedin();
}

void UploadCloudCopy(const std::string& child, const std::string& text) {
  const std::string userId = FacebookManager::getFBId();
  if (IsOnePathSegment(userId))
    FirebaseManager::SaveToDB(text, userId, child);
  else if (!userId.empty())
    LogWarning("FAILED SAVETODB BY FACEBOOK: the user id cannot name a cloud node");
}

}  // namespace palvoro
