// Changing scenes.
#include "core/game/game_manager.h"

#include "core/fitting/resolution.h"
#include "core/loading/load_manager.h"
#include "core/pool/object_pool.h"
#include "engine/draw/picture.h"
#include "engine/scene/scenes.h"
#include "lobby/lobby/lobby.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void GameManager::StartTitleScene() {
  if (reloadTitle) {
    // The data are saved before the nodes under the main camera go, which is where LoadManager
    // puts objects that have no parent of their own.
    Player().SaveUserData();
    MainCamera().DestroyChildren();
  }
  StartRoutine(StartScene(E_SceneState::Title));
}

void GameManager::StartMainScene() { StartRoutine(StartScene(E_SceneState::Main)); }

Routine GameManager::StartScene(E_SceneState state) {
  // currentScene doubles as the lock: it stays at Loading from the next line until the new scene
  // is active, and a request made meanwhile ends here.
  if (currentScene == E_SceneState::Loading) co_return;
  // Going from Title to Main, beforeScene becomes Title and currentScene passes through Loading to
  // Main.
  beforeScene = std::exchange(currentScene, E_SceneState::Loading);

  const auto load = LoadSceneAsync(state == E_SceneState::Main ? kMainScene : kTitleScene, false);
  while (load->progress < SceneLoad::kReady) co_await NextFrame();
  // The load is held back at kReady until this permission is given, and only then can it finish.
  load->allowActivation = true;
  co_await Finished(load);

  // The old scene's popups went without their tear-down.
  backButtonFunctionList.clear();
  m_beforeUI.clear();
  // Must be set before SetCurrentScene, which decides by it whether to build the main scene.
  currentScene = state;
  SetCurrentScene();

  co_await NextFrame();
  // Comes after the new scene's set-up and one more frame, so that pictures which its screens have
  // taken up by then are in use.
  ReleaseUnusedPictures();
  SendGameEvent(GameEventType::UpdateBackGround);
}

void GameManager::SetCurrentScene() {
  // The scale is set before any screen of the new scene is loaded.
  QFResolution::UpdateUiRootScale(QFResolution::Resolution());
  if (currentScene == E_SceneState::Main) SetUpMainScene();
  SendGameEvent(GameEventType::EnterInit);
}

void GameManager::SetUpMainScene() {
  LogicManager& logic = LogicManager::Instance();
  ObjectPool::Instance().InitObjectPool();
  LoadScreen(E_ScenePrefab::QF_6000_0_CommonUI);
  logic.InLobbyOpenType = LogicManager::LobbyOpenType::Invalid;
  EnableBackButton = true;

  if (Player().tutoType.empty()) {
    LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
    // The stage map is built now and left hidden, so that opening it later only has to show it.
    LoadManager::Instance().InitialzeStageListObj();
  } else {
    // The prologue leads straight into the first stage.
    logic.InGameOpenType = LogicManager::MainGameOpenType::Lobby;
    // Opening type and theme are in place before the stage starts.
    logic.SetTheme();
    QFLobby::StartMainStage();
  }
  Player().DailyDataReset();
}

}  // namespace palvoro
