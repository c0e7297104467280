/*
 * Opens the settings window and works its buttons: the sound switch, the support link, the
 * language picker and the way out. Results are read from what the player would notice, such as
 * recorded sounds, opened addresses and visible captions. Waits follow the steps that open or
 * close a window, before anything is counted.
 */
#include "core/game/game_manager.h"
#include "core/sound/sound_manager.h"
#include "lobby/settings/language_popups.h"
#include "services/game_service_manager.h"
#include "services/services_fixture.h"

namespace palvoro {
namespace {

using testing::ElementsAre;

class SettingsPopup : public ServicesFixture {
 protected:
  void OpenSettings() { Open(E_PopupPrefab::QF_4009_0_Popup_Settings); }
};

TEST_F(SettingsPopup, TheClickObeysTheSwitchJustThrown) {
  OpenSettings();
  // Drops whatever opening the window has played, so that only the switch's own click is judged.
  TakeRecordedSounds();
  ASSERT_TRUE(Tap("OnClick_SE"));
  EXPECT_FALSE(SoundManager::Instance().IsPlayingSE());
  EXPECT_THAT(TakeRecordedSounds(), testing::IsEmpty());
  Tap("OnClick_SE");
  EXPECT_THAT(TakeRecordedSounds(), ElementsAre("SE_all_9"));
}

TEST_F(SettingsPopup, ARemoteSupportAddressIsOpenedOnlyIfItIsOnTheWeb) {
  OpenSettings();
  for (const char* address : {"file:///etc/passwd", "mailto:a@b.example", "https://help.example/"}) {
    // The button takes the tap for a refused address too; it just opens nothing.
    GameServiceManager::version().emplace().support_url_en = address;
    ASSERT_TRUE(Tap("OnClick_Support"));
  }
  EXPECT_THAT(desktop.opened, ElementsAre("https://help.example/"));
}

TEST_F(SettingsPopup, ClosingsAreCountedUntilAnInterstitialShows) {
  GameServiceManager::version().emplace().option = "2";
  std::vector<int> counts;
  // Two closings at stage 1 count 1 and 2. The third, at stage 10, shows the interstitial and puts
  // the count back to 0.
  for (const int stage : {1, 1, 10}) {
    Player().SetLastStage(stage);
    OpenSettings();
    PressBack();
    Wait(0.5);
    counts.push_back(Player().AdOptionRate());
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 0));
  EXPECT_TRUE(Reaches("OnClickCloseAd"));
}

TEST_F(SettingsPopup, ThePickerOffersTheOtherElevenLanguagesAndChangesTheCaptions) {
  OpenSettings();
  Tap("OnClick_Language");
  Wait(0.5);
  EXPECT_EQ(std::ranges::count(ReachableButtons(), "OnClickLanguage", &ButtonInfo::action), 11);
  Tap("OnClickLanguage");
  Wait(0.5);
  EXPECT_NE(Game().Language(), E_Language::EN);
  EXPECT_EQ(PopupCount(), 1u);
  EXPECT_FALSE(Shows("Settings") || Shows("Sign in"));
}

// Only the first letter is shown, as a capital in English. Each call of mark builds a new node, so
// the setter meets the script that is set at that moment.
TEST_F(SettingsPopup, ALabelSetterFollowsThePuzzlesScript) {
  const auto mark = [] {
    Node& node = MainCamera().Instantiate("Mark", [](Node& root) {
      root.Add<Label>();
      auto& setter = root.Add<LabelSetter>();
      setter.EngChar = "word";
      setter.KorChar = "낱말";
    });
    return node.Get<Label>()->Text();
  };
  EXPECT_EQ(mark(), "W");
  SharedDataManager::Instance().SetPuzzleLanguage(E_PuzzleLanguage::Korean);
  EXPECT_EQ(mark(), "낱");
}

}  // namespace
}  // namespace palvoro
