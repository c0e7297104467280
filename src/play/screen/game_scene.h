// The play screen, on which a normal stage, a daily puzzle or a story stage is played. The board and the
// answer rows look after themselves; this enters the stage, has them built, answers what happens on them,
// runs the missions and the buttons around them, and leaves again.
//
// Load the template and send MainGameEnterInit or StoryGameEnterInit. Between two normal stages the screen
// is only reset, with PrepareNextStage. Each section below has a file of its own.
#pragma once

#include <array>
#include <optional>

#include "core/events/game_event_handler.h"
#include "core/time/date_time.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "play/screen/hint_button.h"
#include "play/screen/mission.h"

namespace palvoro {

class Animator;
class GameSlotPref;
class QFAnimationEvent;
class QFAnswerTable;
class QFContentLock;
class QFPetBalloonPanel;
class QFPetItemPanel;
class QFPopupBonusWords;
class QFStartingPoint;
class Skeleton;
class Sprite;
class Widget;
struct BoardData;
struct Stage;

class QFGameScene : public GameEventHandler, public Singleton<QFGameScene> {
 public:
  using E_MissionType = palvoro::E_MissionType;

  // The states of charMsgAnimation and of comboCountAnim.
  static constexpr char kMessageState[] = "msg";
  static constexpr char kComboState[] = "combo_counter_disappear";

  // False as soon as the screen begins to leave.
  static bool isGameScene() { return Exists() && !Instance().leaving; }
  // How analytics name the stage last played, and its group.
  static std::string& GameStartType() { return PerRun<PlayLabels>().startType; }
  static std::string& GameStageTownIndex() { return PerRun<PlayLabels>().townIndex; }

  // ---- Entering and leaving: game_scene.cpp

  Handle<Animator> mainAnimator;
  Handle<QFAnimationEvent> animationEvent;
  Handle<Node> BlankWidget;        // all that waits for the characters before it shows
  Handle<Sprite> mainGameTexture;  // the old theme's background, fading over the new one
  Handle<QFStartingPoint> StartingPoint;
  Handle<QFAnswerTable> AnswerPanel;
  Handle<Node> blockCollider;
  Handle<QFPetBalloonPanel> PetBalloon;
  Handle<QFPetItemPanel> PetItemPanel;

  // The room that the board may fill.
  Vec2 ContentSize() const;
  // The part of it that the board fills: one that would reach the character's cloud keeps under it.
  Vec2 BoardRoom(const BoardData& board) const;
  // Afterwards the screen is blank, and waits to be entered again.
  void PrepareNextStage();
  // Fades the screen out and then destroys it.
  void DestroyUI();
  void InitTutorial();
  void GoldAnimStop();

  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void HandleGameEvent(GameEvent& ge) override;

  // ---- Building the stage and dropping it in: game_scene_setup.cpp

  Handle<Node> stagePanel;
  Handle<Label> levelLb;
  Handle<Label> titleLb;
  Handle<Label> titleLabelCenter;
  Handle<Node> dailyPuzzle;
  Handle<Label> freeDayLb;  // these two are shown with their parents
  Handle<Label> oldDayLb;
  Handle<Widget> answerRoom;  // holds the answer rows, and is scaled until they fill it
  Handle<Node> spineParent;
  std::vector<Handle<QFContentLock>> contentsLocks;

  // ---- Answering a dragged word: game_scene_feedback.cpp

  Handle<Animator> charMsgAnimation;
  Handle<Sprite> charMsgSprite;
  Handle<Animator> comboCountAnim;
  Handle<Label> comboCountLabel;

  void InitCurComboCount() { curComboCount = kNoStreak; }

  // ---- Missions: game_scene_missions.cpp

  Mission timeMission{E_MissionType::TIME};
  Mission missMission{E_MissionType::MISS};
  Mission tryMission{E_MissionType::TRY};
  Handle<TweenPosition> missionDesc;
  Handle<Label> missionDescLb;

  // The stage has a mission, and none has failed.
  bool IsMissionClear() const { return isMissionClear; }
  // The mission on show: the time before the tries, and those before the mistakes.
  std::optional<E_MissionType> ShownMission() const;
  void OnClickMissionDescPopup();

  // ---- The buttons: game_scene_buttons.cpp

  HintButton magnifierHint;
  HintButton lightHint;
  HintButton shuffleHint;
  Handle<Node> arrowHintBg;
  Builder tutorianObj;  // the effect on a hint that a tutorial has just given
  Handle<Node> skinHintBG;
  Handle<Label> skinHintLabel;
  Handle<Node> descHintBtn;
  Handle<Node> dictionaryBtn;

  // Every answer has been found, though its letters may still be in the air.
  static bool IsClearStage();
  void OnClick_TileHint();
  void OnClick_AnswerHint();
  void OnClick_Shuffle();
  void OnClickDict();
  void OnClickDictionaryAD();
  void OnClickDescHint();
  void OnClickOption();
  void OnClickShop();
  void OnClickQuest();
  // The stage's story line with the found answers filled in. None if it has no such line.
  static std::optional<std::string> UpdateHintDesc();
  void GameSlotOpen();
  static void StartArrowHintAnim();

  // ---- Bonus words: game_scene_bonus.cpp

  BonusButton bonusBtn;
  Handle<Animator> bonusBtnAnim;
  Handle<QFAnimationEvent> bonusAnimEvent;
  Handle<QFPopupBonusWords> OriginPopup;

  void OnClickBonusWordsBtn();
  // Closes the panel, and tells whether it was open.
  bool StartBonusWordCloseAnim();

  // ---- Quitting, and the wave in which the tiles vanish: game_scene_quit.cpp

  Handle<Node> disappearPoint;
  Handle<Node> leftDisappearPoint;

  void OnClickBack();
  void OnClickStageList();
  void OnClickBackInside();

 private:
  using Tiles = std::vector<Handle<GameSlotPref>>;
  struct PlayLabels {
    std::string startType;
    std::string townIndex;
  };
  static constexpr int kNoStreak = -1;

  void AwaitEntry();
  void EnterStage(int stage, bool isStory);
  void ClearAllBlock();
  void ReleaseBoard();
  void DisappearCallback();
  void KeepOldBackground();
  void FadeOldBackground();

  void SetUpBlockObject();
  void BuildStage(const std::vector<Stage>& words);
  Routine FitAnswerRows();
  void SetCharacterSpine();
  void SetUI();
  void UpdateLevelLabel();
  void UpdateCenterTitle();
  void StartDropDownBlocks();
  Routine DropDownBlocks();
  void StopAppearAnim();

  void CheckAnswer_Success();
  void CheckAnswer_Fail();
  void CheckAnswer_Already(const std::string& word, bool isBonus);
  void Fly(GameSlotPref& tile, Vec2 target, Callback onLanded) const;
  void FlyBonusWord();
  void FlyAnswer(const std::string& word);
  void OnAnswerLetterLanded(const std::string& word, size_t slotIndex);
  static Routine OpenRow(std::string word);
  void UpdateComboCount(bool isBonus);
  void React(const std::string& animation);
  void StopAnimation_CharMessage();
  Routine CloseMessageWindow();
  Routine GatherLastWordTiles(std::string word);
  void StartSlotLastWordAnim(const std::string& word);
  void StopLastWordCoroutine(bool forResult);

  std::array<Mission*, 3> Missions() { return {&timeMission, &missMission, &tryMission}; }
  void ResetMissions();
  void InitializeMissions();
  void TickTock();
  void TryAnswer();
  void CheckTryChanceLeft();
  void TryWrongAnswer();
  void FailStage();
  void OnClickContinue();
  Routine ContinueForAdvertisement();
  void OnClickGiveUp();
  void CheckMissionPopup();
  void FadeOutMissionDescPopup();
  void InitDescPopup() { isDescPopupOn = false; }

  void UpdateHint(const HintButton& button);
  void OnOffArrow();
  void UpdateSkinHint();
  void UpdateButtonUI();

  void UpdateAnswerBonus();
  void PayBonusGold();
  void OpenBonusPanel();

  void ComputeDisappearOrder();
  Routine StartDisAppearAnimCouroutine();
  Routine StartDisAppearAnim();
  bool CanQuit() const;
  void ConfirmQuit(const Action& leave);
  void AbandonStage();
  void OnClickStageFailQuit();
  void ClickStageListInside();
  Routine BackBtnCouroutine();

  bool isGameStart = false;  // the board has landed
  bool leaving = false;
  bool isTextureChanged = false;
  Handle<Skeleton> character;

  int totalComboCount = 0;
  int curComboCount = kNoStreak;  // the answers in a row, less one
  bool checkAnswerCombo = false;  // an answer was found a short while ago
  int curCharMsgCaptionListIndex = -1;
  Tiles haveSameWordForAnim;

  bool isMissionStage = false;
  bool isMissionClear = false;
  bool isDescPopupOn = false;
  bool isContinued = false;
  DateTime startTime;

  bool viewItemTutoEffect = false;
  bool isBonusPanelOpen = false;
  Tiles gameObjListForDis;
};

void BuildGameScene(Node& root);
void BuildFailPopup(Node& root);

}  // namespace palvoro
