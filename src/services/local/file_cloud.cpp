/*
 * Plays the cloud with a shared store for the texts and the device's preferences for the user. The
 * access token serves as the profile's name.
 */
#include "services/local/file_cloud.h"

#include "engine/runtime.h"
#include "platform/device.h"
#include "services/local/local_profiles.h"

namespace palvoro {
namespace {

constexpr char kUserKey[] = "CloudProfile";

}  // namespace

Task<std::optional<CloudUser>> FileCloud::SignIn(std::string accessToken) {
  co_await NextFrame();
  if (!Device().Reachable()) co_return std::nullopt;
  // Reached only when online, so a refused sign-in leaves the earlier user in place.
  Device().preferences->SetString(kUserKey, accessToken);
  co_return CurrentUser();
}

std::optional<CloudUser> FileCloud::CurrentUser() const {
  const auto name = Device().preferences->GetString(kUserKey);
  if (!name) return std::nullopt;
  return CloudUser{LocalProfiles::IdOf(*name), *name};
}

Task<std::optional<Cloud::Children>> FileCloud::Read(Path path) {
  co_await NextFrame();
  if (!Device().Reachable()) co_return std::nullopt;
  co_return store->Children(path);
}

Task<bool> FileCloud::Write(Path path, std::string text) {
  // Stored before the frame is waited for: on quitting, that frame may not come.
  const bool written = Device().Reachable() && store->Set(path, text);
  co_await NextFrame();
  co_return written;
}

}  // namespace palvoro
