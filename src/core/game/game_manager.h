// The one object that lasts as long as the game. It starts the other managers, changes scenes, ticks once a
// second, saves when the player looks away, routes the back key and knows which screen is showing.
#pragma once

#include <map>

#include "core/game/game_state.h"
#include "core/game/language.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class QFLoading;

inline constexpr char kTitleScene[] = "TitleScene";
inline constexpr char kMainScene[] = "MainScene";

class GameManager : public Component, public Singleton<GameManager> {
 public:
  // In gold.
  int LightHintPrice = 0;
  int ShufflePrice = 0;
  int MagniHintPrice = 0;

  // Switches for developers, off in normal play.
  bool repeatChapter = false;     // every clear counts as a first clear
  bool SendGold = false;          // the lobby's option button pays gold, once
  bool UpdateDailyCheat = false;  // the lobby withholds the daily reward
  bool dontContentsLock = false;
  bool getAllSkin = false;
  static constexpr bool shopListTestMode = false;

  bool isTutorialPlaying = false;  // the first-run prologue is on
  bool didntCorrectLastWord = true;
  bool reloadTitle = false;  // the player's data were replaced, and the title is about to be entered again
  bool EnableBackButton = false;
  std::string Version;
  int LobbyEnterCount = 0;

  // Runs the start-up again, after an older save has been migrated.
  void SecondInit() { Initialize(); }

  // A request is dropped while another scene change is under way.
  void StartTitleScene();
  void StartMainScene();
  E_SceneState CurScene() const { return currentScene; }
  E_SceneState BeforeScene() const { return beforeScene; }

  E_Language Language() const { return InterfaceLanguage(); }
  // Stores the choice. If it is a change, every caption is read again and ChangeLanguage is sent.
  void SetLanguage(E_Language language);
  static std::string SimplifiedLanguageType(E_Language language) { return LanguageCode(language); }

  // The back key runs the action added last and leaves it in place. An action goes with its target.
  void AddBackButtonEvent(const Action& action);
  void RemoveBackButtonEvent(const Action& action);

  E_CurrentUI CurrentUI() const { return m_currentUI; }
  // Without an object, the one that this kind had before stays on record. The top bar follows.
  void SetCurrentUI(E_CurrentUI ui, Node* object, bool isLobbyAppear);
  // The screen of that kind, unless it has been destroyed.
  Node* GetCurrentGameObject(E_CurrentUI ui) const;
  // From when the current screen starts to leave, which it shows by closing the InputGate on its root, until
  // the next one is there. Neither the back key nor the top bar may start anything meanwhile.
  bool IsBetweenScreens() const;
  // The screens that lie under the open popups, oldest first.
  std::vector<E_CurrentUI>& BeforeUI() { return m_beforeUI; }
  void SetBeforeUI(E_CurrentUI ui) { m_beforeUI.push_back(ui); }

  // The overlay that blocks all input while something is waited for. Calls do not nest.
  void ShowLoading();
  void HideLoading();

  E_OrientationState CurOrientationState() const { return m_curOrientationState; }
  void SetCurOrientationState(E_OrientationState orientation);

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

 private:
  void OnFrame() override;
  void Initialize();
  void ProcessOneSecond();
  void OnResume();
  void OnBackKey();

  Routine StartScene(E_SceneState state);
  void SetCurrentScene();
  void SetUpMainScene();

  E_SceneState beforeScene = E_SceneState::Invaild;
  E_SceneState currentScene = E_SceneState::Title;
  E_OrientationState m_curOrientationState = E_OrientationState::Portrait;
  E_CurrentUI m_currentUI = E_CurrentUI::None;
  std::vector<E_CurrentUI> m_beforeUI;
  std::map<E_CurrentUI, Handle<Node>> currentObjDict;
  std::vector<Action> backButtonFunctionList;
  Handle<QFLoading> loadingScript;
  double lastViewRealtimeSinceStartup = 0;
  bool ticking = false;
};

inline GameManager& Game() { return GameManager::Instance(); }

}  // namespace palvoro
