// What the tests of the services share: a way into the cloud file, and frames that wait for no server.
#pragma once

#include <gmock/gmock.h>

#include "core/game/game_manager.h"
#include "core/game/journal.h"
#include "core/popup/popup_manager.h"
#include "engine/runtime.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_input.h"
#include "platform/shared_store.h"
#include "player/user_data_manager.h"
#include "services/social/facebook_manager.h"
#include "support/game_fixture.h"

namespace palvoro {

class ServicesFixture : public GameFixture {
 protected:
  using Params = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    GameFixture::SetUp();
    Game().EnableBackButton = true;
  }

  // For a server that says nothing.
  void RunFramesWithoutWaiting(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrameSeconds);
  }

  void LogIn(const std::string& name, bool isLoad = true) {
    FacebookManager::FBLogin(isLoad);
    Wait(0.6);
    TextInput::Focused()->SetValue(name);
    ASSERT_TRUE(Tap("OnClickSignIn"));
    Wait(0.5);
  }

  template <class T = QFPopup>
  T& Open(E_PopupPrefab prefab) {
    T* popup = LoadPopup<T>(prefab);
    Wait(0.5);
    return *popup;
  }

  static bool Shows(std::string_view text) {
    return std::ranges::any_of(
        VisibleLabels(), [&](const LabelInfo& label) { return label.text.find(text) != std::string::npos; });
  }
  static bool Reaches(std::string_view action) {
    return std::ranges::count(ReachableButtons(), action, &ButtonInfo::action) > 0;
  }
  static size_t PopupCount() { return PopupManager::Instance().OpenPopups().size(); }
  static bool OverlayIsUp() { return MainCamera().Find("9000.0.Loading") != nullptr; }

  // Of the latest event with this name since the last call.
  static std::optional<Params> TakeEvent(std::string_view name) {
    std::optional<Params> params;
    for (const AnalyticsRecord& event : TakeRecordedEvents())
      if (event.name == name) params = event.params;
    return params;
  }

  platform::NullDesktop& desktop = platform::NullDesktopOf(device);
  platform::SharedStore cloud{device.paths.data / "cloud.db"};
};

}  // namespace palvoro
