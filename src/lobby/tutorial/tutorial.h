// The overlay that explains one button at a time. It darkens the screen, keeps a copy of the button over the
// real one by asking that button's marker where it is, and points at the copy until the player taps.
#pragma once

#include "core/events/game_event_handler.h"
#include "lobby/top_bar/bar_pieces.h"
#include "lobby/tutorial/tutorial_guide.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "play/screen/hint_button.h"

namespace palvoro {

class KXAnswerSlotGrid;
class QFPopup;

class QFTutorial : public GameEventHandler {
 public:
  // The story step waits for its popup to close.
  enum class E_NextProcessState { Ready, Wait, Finish };

  Handle<Panel> mainPanel;
  Handle<TutorialGuide> guide;

  Handle<Node> lobbyTutorial;
  Handle<Node> cameraObj, questObj, photosObj, themesObj, skinObj, dailyObj, rankBtnTutorialObj;
  Handle<Label> bpLvLabel, bpPointLabel;
  Handle<ProgressBar> bpBar;

  Handle<Node> mainGameTutorial;
  Handle<Node> descObj, dictinaryObj, wordMeanObj;
  HintButton shuffleObj, lightObj, magniObj;
  BonusButton bonusWordObj;
  GoldButton shopObj;

  // Shows the manager's current row.
  void SetUp();
  void FinishTutorial();

  // A tap anywhere, and the back key.
  void OnClick_ProcessNext();
  void OpenDescPopup();
  void OpenDictionaryPopup();
  void OnClickMeetBtn();
  void OnClickRankBtn();

  void OnCreate() override;
  void OnDisable() override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  struct Target {
    std::string_view condition;
    Handle<Node> object;
    Callback fill = {};
    const char* captionId = nullptr;  // unless it is named after the condition
  };

  std::vector<Target> LobbyTargets();
  std::vector<Target> PlayScreenTargets();
  void SetCurrentUI(const TutorialRow& row);
  void HideUI();
  void SetUpBpTable();
  void SetUpAnswerSlotBg();
  void UpdateDescObj();
  static Routine Follow(Handle<Node> target, Handle<Node> follower);

  bool CheckNextProcess();
  void OnDescPopupClosed();
  void GiveWayTo(QFPopup& popup);

  const TutorialRow* tutoData = nullptr;
  bool stopProcessNext = false;  // the next step is the last
  E_NextProcessState nextState = E_NextProcessState::Ready;
  Handle<Node> GuidTFPosition;  // the copy that follows a marker
  Handle<KXAnswerSlotGrid> answerCopy;
};

void BuildTutorialOverlay(Node& root);

}  // namespace palvoro
