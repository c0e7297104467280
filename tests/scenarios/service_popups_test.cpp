// The settings, the ranking and the services' own popups, in long and in tall scripts.
#include "core/popup/popup_manager.h"
#include "engine/runtime.h"
#include "platform/shared_store.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/social/facebook_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class ServicePopups : public Scenario {
 protected:
  // The size must be set in the options before this is called, as it is read for the picture's
  // name.
  void Inspect(const std::string& name) {
    SCOPED_TRACE(name);
    Wait(0.6);
    ExpectNoOverflow();
    Shot(fmt::format("service_{}_{}x{}_{}", options.locale, options.size->x, options.size->y, name));
  }
  static void RankSomePlayers() {
    // Writes straight into the store under the device's data folder. That folder is new in each
    // round, so the players are entered again each time.
    platform::SharedStore cloud(Device().paths.data / "cloud.db");
    // The points are divided before they are written, so the four names get 4000, 1333, 444 and
    // 148, in falling order.
    for (int points = 12000; const char* name : {"Ada", "Maximiliane Oberhuber-Schmidt", "민준", "Bo"})
      cloud.Set({"RANKING", name}, fmt::format(R"({{"bpPoint":{},"userName":"{}"}})", points /= 3, name));
  }
};

TEST_F(ServicePopups, OpenFitAndClose) {
  using enum E_PopupPrefab;
  constexpr int kNightTheme = 7, kSnowTheme = 6;
  // Wide, tall and taller, each in every script the game is written in.
  const std::pair<int, int> sizes[] = {{960, 1280}, {720, 1280}, {720, 1560}};
  int round = 0;
  for (const char* locale : {"en_US", "de_DE", "th_TH", "ko_KR", "ru_RU"})
    for (const auto& [width, height] : sizes) {
      // Rounds alternate between the themes, starting with snow. As there are three sizes, an odd
      // number, the next locale starts with the other theme, and so each size is seen in both.
      const int theme = ++round % 2 == 0 ? kNightTheme : kSnowTheme;
      SCOPED_TRACE(fmt::format("{} at {}x{}", locale, width, height));
      options.dataDir = NewTempFolder();
      options.size = {width, height};
      options.locale = locale;
      StartInLobby(5, [theme = theme] { Player().SetCurThemeIdx(theme); });
      RankSomePlayers();
      for (const E_PopupPrefab popup :
           {QF_4009_0_Popup_Settings, QF_4009_1_Popup_AboutUserData, QF_4009_2_Popup_Settings_Language,
            QF_4029_0_Popup_PuzzleLanguage, QF_4021_0_Popup_Coupon, QF_4024_0_Popup_Ranking,
            QF_4024_1_Popup_RankingTier, QF_4013_0_Popup_ConnectFB, QF_4004_0_Popup_Ask_Push,
            QF_4023_0_Popup_Evaluate, QF_4008_0_Popup_FreeCoin}) {
        // A popup that fails to load ends the whole test, since there would be nothing to inspect.
        ASSERT_TRUE(LoadPopup(popup));
        Inspect(Description(popup));
        ClosePopups();
      }
      FacebookManager::FBLogin(true);
      Inspect("profile");
      Back();
      // The card is looked at twice, as it opens and after five seconds of watching, because its
      // texts may differ.
      ADManager::Instance().ShowRewardAd(ADType::GetCoin);
      Inspect("card");
      Wait(5);
      Inspect("card_watched");
      Back();
      Wait(1);
      // Asserted because the inspection would otherwise look at the bare lobby and pass.
      ASSERT_TRUE(ADManager::Instance().ShowInterstitial(true));
      Inspect("interstitial");
      // The next round sets another folder, size and locale, which have to be in the options
      // before the game starts again.
      Quit();
    }
}

}  // namespace
}  // namespace palvoro
