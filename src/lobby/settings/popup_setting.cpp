/*
 * Runs the settings popup: each tap changes the state held by the sound, player or account
 * managers, and Refresh then redraws the popup from them. The popup keeps no copy of the settings,
 * so whatever changes one has to be followed by Refresh. Registered events lead there too, which
 * covers changes that arrive while the popup is open. Closing the popup also counts towards the
 * next interstitial.
 */
#include "lobby/settings/popup_setting.h"

#include "core/game/game_manager.h"
#include "core/pages.h"
#include "core/popup/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/table_manager.h"
#include "engine/runtime.h"
#include "lobby/settings/language_popups.h"
#include "platform/device.h"
#include "player/user_data_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

SoundManager& Sound() { return SoundManager::Instance(); }

// Sets both looks each time, so that exactly one of them is visible whatever was shown before.
void Show(const QFPopupSetting::Switch& control, bool on) {
  control.onObj->SetActive(on);
  control.offObj->SetActive(!on);
}

void ClickAndOpen(E_PopupPrefab popup) {
  PlayClick();
  LoadPopup(popup);
}

}  // namespace

void QFPopupSetting::Load_Popup() {
  using enum GameEventType;
  RegisterGameEvents({ChangeLanguage, UpdateFBStateUI, UpdateAppUpgradeNotifi});
  // Set here and not in Refresh, because a change of the puzzle language leaves for the title
  // scene.
  puzzleIconFlag->SetPicture(FlagOf(PuzzleLanguage()));
  if (FacebookManager::IsFBLoggedin()) FirebaseManager::GetUserProvicerData();
  Refresh();
}

void QFPopupSetting::Refresh() {
  Show(bgm, Sound().IsPlayingBGM());
  Show(se, Sound().IsPlayingSE());
  Show(voice, Sound().IsPlayingVoice());
  Show(noti, Player().GetPushOn());
  Show(vibe, Player().GetVibeOn());
  versionLabel->SetText(Caption("caption074", Game().Version));
  NotifiCationUpgrde->SetActive(GameServiceManager::BuildVersionCheck());

  const bool loggedIn = FacebookManager::IsFBLoggedin();
  // The two labels occupy the same place, so they are switched in opposite directions. The
  // signed-in text is written even while hidden.
  facebookLoggedLb->SetActive(loggedIn);
  facebookLoggedLb->SetText(Caption("settings_signed_in", FacebookManager::getDisplayname()));
  loggedOutLb->SetActive(!loggedIn);
  accountBtnLabel->SetCaption(loggedIn ? "account_sign_out" : "account_sign_in");
  // The reward badge follows AlreadyFbConnected and not loggedIn, so being signed out is not
  // enough to show it.
  fbConnectGold->SetActive(!Player().AlreadyFbConnected());
}

// The click comes last, so that it obeys the switch just thrown.
void QFPopupSetting::Switched() {
  Refresh();
  PlayClick();
}

void QFPopupSetting::OnClick_BGM() {
  Sound().SetIsPlayingBGM(!Sound().IsPlayingBGM());
  Switched();
}

void QFPopupSetting::OnClick_SE() {
  Sound().SetIsPlayingSE(!Sound().IsPlayingSE());
  Switched();
}

void QFPopupSetting::OnClick_Voice() {
  Sound().SetIsPlayingVoice(!Sound().IsPlayingVoice());
  Switched();
}

void QFPopupSetting::OnClick_Noti() {
  Player().SetPushOn(!Player().GetPushOn());
  Switched();
}

void QFPopupSetting::OnClick_Vibe() {
  Player().SetVibe(!Player().GetVibeOn());
  Switched();
}

void QFPopupSetting::OnClick_FacebookDisconnect() {
  PlayClick();
  // One button serves both ways, and the state at the moment of the tap decides. Signing out has
  // to end both the Facebook and the Firebase session.
  if (FacebookManager::IsFBLoggedin()) {
    FacebookManager::FBLogOut();
    FirebaseManager::SignOut();
  } else {
    FacebookManager::LogInOrOfferLink(true);
  }
  // Shows the state as it is now; a sign-in that completes later is drawn when UpdateFBStateUI
  // arrives.
  Refresh();
}

void QFPopupSetting::OnClick_Language() { ClickAndOpen(E_PopupPrefab::QF_4009_2_Popup_Settings_Language); }
void QFPopupSetting::OnClickPuzzleLanguage() { ClickAndOpen(E_PopupPrefab::QF_4029_0_Popup_PuzzleLanguage); }
void QFPopupSetting::OnClick_Coupon() { ClickAndOpen(E_PopupPrefab::QF_4021_0_Popup_Coupon); }
void QFPopupSetting::OnClick_Tuto() { ClickAndOpen(E_PopupPrefab::QF_4022_0_Popup_ItemTuto); }
void QFPopupSetting::OnClick_ManageData() { ClickAndOpen(E_PopupPrefab::QF_4009_1_Popup_AboutUserData); }

void QFPopupSetting::OnClick_RestorePurchase() {
  PlayClick();
  ShowNotice(Caption("caption106"));
}

void QFPopupSetting::OnClick_Achievement() {
  PlayClick();
  GameServiceManager::Instance().ShowAchievementsUI();
}

void QFPopupSetting::OnClick_LeaderBoard() {
  PlayClick();
  GameServiceManager::Instance().ShowLeaderboardUI();
}

void QFPopupSetting::OnClick_Support() {
  PlayClick();
  const auto& remote = GameServiceManager::version();
  // Without the remote version data the tap only clicks.
  if (!remote) return;
  const std::string& address =
      Game().Language() == E_Language::KR ? remote->support_url_ko : remote->support_url_en;
  // No configured address means the built-in support page. One that is filled in but is not a web
  // address opens nothing, so that only web addresses are handed to the desktop.
  if (address.empty())
    OpenPage(Page::Support);
  else if (platform::IsWebAddress(address))
    Device().desktop->OpenAddress(address);
}

void QFPopupSetting::OnClick_Privacy() {
  PlayClick();
  OpenPage(Page::Privacy);
}

void QFPopupSetting::OnClick_TermsOfService() {
  PlayClick();
  OpenPage(Page::Terms);
}

void QFPopupSetting::OnClick_Instagram() {
  PlayClick();
  OpenConfiguredPage(Device().settings.photoPageUrl);
}

void QFPopupSetting::OnClick_GoStore() {
  PlayClick();
  GameServiceManager::Instance().GoStore();
}

void QFPopupSetting::OnClickButton_Close(bool enableAnimation) {
  // A second tap during the closing animation would otherwise count as another closing.
  if (IsClosing()) return;
  QFCommonUIPopup::OnClickButton_Close(enableAnimation);
  // Players with ads removed are not counted at all, and their stored count stays as it was.
  if (Player().GetRemoveAdState()) return;
  const int closings = Player().AdOptionRate() + 1;
  // With a table value of 3, the first two closings only store 1 and 2, and the third tries to
  // show an ad. The order of the conditions matters, since ShowInterstitial is itself the attempt
  // and must not run before the count is reached.
  const bool shown = closings >= TableManager::GetAdsTableData(E_AdsType::option) &&
                     QFPopupFreeCoin::ShowInterstitial(E_InterstitialType::scene_name_setting, "", false);
  // The count starts over only if an ad was really shown. After a failed attempt at 3, the next
  // closing makes it 4 and tries again.
  Player().SetAdOptionRate(shown ? 0 : closings);
}

}  // namespace palvoro
