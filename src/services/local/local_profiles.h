// The built-in social network. A profile is a name, kept in the cloud file, and the other profiles there are
// its friends. It has no password and guards nothing: the name serves as the access token.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "platform/shared_store.h"
#include "services/local/cover.h"
#include "services/social/social_network.h"

namespace palvoro {

class LocalProfiles final : public SocialNetwork {
 public:
  // The form takes no more letters than this, so a longer name in the cloud file is none of the game's.
  static constexpr int kLongestName = 16;

  explicit LocalProfiles(std::shared_ptr<platform::SharedStore> store) : store(std::move(store)) {}

  // The same for a name in any case, on any installation.
  static std::string IdOf(std::string_view name);

  Routine LogIn() override;
  void LogOut() override;
  std::string AccessToken() const override;
  Task<std::optional<std::string>> FetchPictureAddress() override;
  Task<std::optional<std::vector<std::string>>> FetchFriends() override;

 private:
  // The names that the profiles in the cloud file give, but for those that the form could not have made.
  std::optional<std::map<std::string, std::string>> Profiles();

  std::shared_ptr<platform::SharedStore> store;
};

// Asks for the profile's name.
class ProfileForm : public Cover {
 public:
  Handle<TextInput> nameField;
  std::function<void(const std::string& name)> onChosen;

  void OnClickSignIn();
  void OnClickProfile(const std::string& name) { nameField->SetValue(name); }
};

// The first few of the known names are offered as buttons.
void BuildProfileForm(Node& root, const std::vector<std::string>& knownNames);

}  // namespace palvoro
