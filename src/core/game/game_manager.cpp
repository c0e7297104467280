// Start-up, the tick, and what happens when the player leaves and comes back.
#include "core/game/game_manager.h"

#include "core/events/game_event_subject.h"
#include "core/sound/sound_manager.h"
#include "core/speech/text_to_speech.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "engine/runtime.h"
#include "meta/quests/quest_manager.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"
#include "services/store/payment_manager.h"

namespace palvoro {
namespace {

constexpr int kFrameRateCeiling = 300;
constexpr int kSecondsPerMinute = 60;
constexpr int kFirstStageWithReturnAd = 20;

void LogStart() {
  using enum E_FBLogCustomEventName;
  // Logged at every start, while the three events below go out only until the tutorial has been
  // finished.
  FacebookManager::SendFaceBookLog(c_play_stage, "logo_start");
  if (Player().IsTutorialEnd()) return;
  for (auto event : {first_play, user, i_scene_splash})
    FacebookManager::SendFaceBookLog(event, "logo_start", "", "", "00");
}

}  // namespace

void GameManager::OnCreate() {
  // A second manager removes itself before it can take over the back key hook or start the
  // services again.
  if (!IsInstance()) return GetNode().Destroy();
  StartRoutine(TimeUtils::getUtcTime());
  GetNode().KeepAcrossScenes();
  EngineHooks().targetFrameRate = kFrameRateCeiling;
  EngineHooks().backKey = ACTION(*this, OnBackKey);
  FirebaseManager::EarlyInit();
  FacebookManager::InitFaceBook();
}

void GameManager::OnStart() {
  if (IsInstance()) Initialize();
}

void GameManager::Initialize() {
  SharedDataManager::Instance().Init();
  // Comes before LogStart, which asks the player whether the tutorial is over.
  Player().Init();
  LogicManager::Instance().Init();
  GameServiceManager::Instance().Init();
  PaymentManager::Instance().InitPurchase();
  backButtonFunctionList.clear();
  // The flag stays set, so running Initialize again does not add a second timer, which would count
  // play time twice as fast.
  if (!std::exchange(ticking, true)) InvokeRepeating(1, 1, ACTION(*this, ProcessOneSecond));
  LogStart();
  // Sent last, so that whoever handles it finds the managers above already initialised.
  SendGameEvent(GameEventType::TitleInit);
}

void GameManager::ProcessOneSecond() {
  QuestManager& quests = QuestManager::Instance();
  // Tested before the count goes up: starting from 0, sixty ticks bring it to 60 and the 61st
  // books one minute, resets it and counts itself as 1. From then on a minute is booked every 60
  // ticks.
  if (quests.minCount >= kSecondsPerMinute) {
    quests.UpdateQuestData(E_QuestType::PlayTime, 1);
    quests.minCount = 0;
  }
  ++quests.minCount;
  Player().CheckPetRewardResetTime();
  SendGameEvent(GameEventType::ProcessOneSecond);
}

void GameManager::OnFrame() {
  // Stamped on every frame, so that OnResume can measure the absence from the last frame that ran.
  lastViewRealtimeSinceStartup = Time::Real();
  const Vec2 screen = Screen::PixelSize();
  // A square screen counts as portrait.
  SetCurOrientationState(screen.x > screen.y ? E_OrientationState::LandScapeLeft
                                             : E_OrientationState::Portrait);
}

void GameManager::SetCurOrientationState(E_OrientationState orientation) {
  // The new state is stored before the event goes out, and only a change sends it, so the call in
  // OnFrame does not make every component lay itself out each frame.
  if (std::exchange(m_curOrientationState, orientation) != orientation)
    SendGameEvent(GameEventType::OneTarget_ResolutionNow);
}

void GameManager::OnQuit() {
  if (currentScene == E_SceneState::Main) Player().OnApplicationQuit();
}

void GameManager::OnFocus(bool focused) {
  // Losing the focus is treated like quitting; gaining it does nothing here, since the return is
  // handled by OnPause.
  if (!focused) OnQuit();
}

void GameManager::OnPause(bool paused) {
  // Outside the main scene neither leaving nor coming back has any effect, so OnResume runs only
  // there.
  if (currentScene != E_SceneState::Main) return;
  if (!paused) return OnResume();
  Player().OnApplicationQuit();
  KXTextToSpeech::Instance().Stop();
  SoundManager::Instance().PauseSound_BGM();
}

void GameManager::OnResume() {
  GameServiceManager::Instance().Init_NotificationManager();
  Player().SetAdLaunchRate(Player().AdLaunchRate() + 1);
  SoundManager::Instance().PlaySound_BGM();

  // Read before the next OnFrame overwrites the stamp, which would make the absence look like no
  // time at all.
  const double away = Time::Real() - lastViewRealtimeSinceStartup;
  const int longAbsence = TableManager::GetAdsTableData(E_Constraint::Reconnect_time);
  // Both conditions include their limit: with a Reconnect_time of 30, an absence of exactly 30 at
  // last stage 20 shows the ad, while stage 19 never does.
  if (away >= longAbsence && Player().LastStage() >= kFirstStageWithReturnAd)
    QFPopupFreeCoin::ShowInterstitial(E_InterstitialType::ApplicationFocus,
                                      fmt::format("Reconnect_time:{},ReturnTime:{}", longAbsence, away),
                                      false);
}

}  // namespace palvoro
