/*
 * Signs a player in by name, with two places of storage: the shared store lists the known
 * profiles, and the device's preferences hold the name that is signed in. LogIn shows the form and
 * waits for it to go; the form's callback writes both places before that. The result is read from
 * AccessToken, which is empty when nobody is signed in.
 */
#include "services/local/local_profiles.h"

#include "core/sound/play_sound.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "platform/device.h"

namespace palvoro {
namespace {

constexpr char kLoginKey[] = "LocalProfile";
constexpr char kProfiles[] = "PROFILES";
// Lets the popup that asked for the login finish closing before time stops.
constexpr float kOpeningSeconds = 0.25f;
// The most bytes that a name of the longest length takes.
constexpr size_t kLargestName = 4 * LocalProfiles::kLongestName;

}  // namespace

// "Ann" and "ANN" both become "profile-ann", so signing in with the other spelling replaces the
// stored name and adds no second profile.
std::string LocalProfiles::IdOf(std::string_view name) {
  return "profile-" + platform::EncodeUrlPart(ToLower(name));
}

std::optional<std::map<std::string, std::string>> LocalProfiles::Profiles() {
  // The store is given a limit in bytes, 4 * 16 = 64, which 30 plain letters would still meet; the
  // count of letters below drops those.
  auto profiles = store->Children({kProfiles}, kLargestName);
  if (profiles)
    std::erase_if(*profiles, [](const auto& profile) { return LetterCount(profile.second) > kLongestName; });
  return profiles;
}

Routine LocalProfiles::LogIn() {
  co_await RealSeconds(kOpeningSeconds);
  std::vector<std::string> known;
  // If the profiles cannot be read, the form still opens, just without suggestions.
  if (const auto profiles = Profiles())
    for (const auto& [id, name] : *profiles) known.push_back(name);

  const auto form = Cover::Open<ProfileForm>([&](Node& root) { BuildProfileForm(root, known); });
  form->onChosen = [this](const std::string& name) {
    store->Set({kProfiles, IdOf(name)}, name);
    Device().preferences->SetString(kLoginKey, name);
  };
  if (onHideGame) onHideGame(false);
  // The handle turns false once the form is gone, whether a name was chosen or not. Leaving
  // without a choice keeps the previous login.
  co_await Until([form] { return !form; });
  if (onHideGame) onHideGame(true);
}

void LocalProfiles::LogOut() { Device().preferences->Remove(kLoginKey); }

std::string LocalProfiles::AccessToken() const {
  return Device().preferences->GetString(kLoginKey).value_or("");
}

// A profile has no picture.
Task<std::optional<std::string>> LocalProfiles::FetchPictureAddress() {
  co_await NextFrame();
  co_return std::string();
}

Task<std::optional<std::vector<std::string>>> LocalProfiles::FetchFriends() {
  co_await NextFrame();
  const auto profiles = Device().Reachable() ? Profiles() : std::nullopt;
  // No value means that the list could not be had; an empty list means that there are no other
  // profiles.
  if (!profiles) co_return std::nullopt;
  std::vector<std::string> friends;
  for (const auto& [id, name] : *profiles)
    if (id != IdOf(AccessToken())) friends.push_back(id);
  co_return friends;
}

void ProfileForm::OnClickSignIn() {
  const std::string name = Trim(nameField->Value());
  if (name.empty()) return;
  PlayClick();
  // Must come before Dismiss: LogIn resumes when the form is gone, and its caller then looks at
  // the access token.
  onChosen(name);
  Dismiss();
}

}  // namespace palvoro
