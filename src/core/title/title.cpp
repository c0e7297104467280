#include "core/title/title.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/table_manager.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "player/user_data_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

E_PuzzleLanguage PuzzleLanguageOfDevice() {
  switch (LanguageOfLocale(Device().locale)) {
    case E_Language::FRENCH: return E_PuzzleLanguage::French;
    case E_Language::KR: return E_PuzzleLanguage::Korean;
    default: return E_PuzzleLanguage::English;
  }
}

}  // namespace

void Title::OnCreate() {
  RegisterGameEvents({GameEventType::TitleInit, GameEventType::AgreeWithTos});
  ReStartMainScene = GameManager::Exists();
  if (!ReStartMainScene) StartRoutine(CreateManagers());
}

Routine Title::CreateManagers() {
  TableManager::CallTableData(*this);
  co_await Until(TableManager::Finished);
  Instantiate("GameManager", gameManagerTemplate);
}

void Title::OnStart() {
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
  if (ReStartMainScene) StartRoutine(ContinueWarmStart());
}

Routine Title::ContinueWarmStart() {
  Game().reloadTitle = false;
  // While the change to this scene is still under way, a request for the next would be dropped.
  while (Game().CurScene() == E_SceneState::Loading) co_await NextFrame();
  CheckTerms();
}

void Title::HandleGameEvent(GameEvent& ge) {
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
  // A migrated save has already asked for a new title scene, which would cut off whatever this one began.
  if (Game().CurScene() == E_SceneState::Loading) return;
  if (ge.eventType == GameEventType::TitleInit)
    CheckTerms();
  else
    LeaveTitle();
}

void Title::CheckTerms() {
  LoadManager::Instance().Init();
  PopupManager::Instance().Init();
  if (Player().IsAgreeTos())
    LeaveTitle();
  else
    LoadPopup(E_PopupPrefab::QF_4028_0_Popup_Tos);
}

void Title::LeaveTitle() {
  FacebookManager::SendFaceBookLog(E_FBLogCustomEventName::c_play_stage, "title_start");
  if (PuzzleLanguage() == E_PuzzleLanguage::None) {
    SharedDataManager::Instance().SetPuzzleLanguage(PuzzleLanguageOfDevice());
    Player().SaveUserData();
  }
  if (Player().IsTutorialEnd())
    Game().StartMainScene();
  else
    StartRoutine(StartPrologue());
}

Routine Title::StartPrologue() {
  // Saved before it begins, so that a player who leaves it half-way is not shown it again.
  Player().SetIsTutorialEnd(true);
  Player().SaveUserData();
  for (auto event : {E_FBLogCustomEventName::user, E_FBLogCustomEventName::i_scene_splash})
    FacebookManager::SendFaceBookLog(event, "tuto_start", "", "", "20");
  LoadScreen(E_ScenePrefab::QF_1000_0_Title);
  co_await NextFrame();
  loadingObj->SetActive(false);
}

}  // namespace palvoro
