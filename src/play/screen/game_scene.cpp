/*
 * Runs the screen on which a stage is played, driven by the event bus. AwaitEntry listens for
 * little more than the two entry events; EnterStage then resets the screen, loads the stage and
 * sets up the board shortly after, and HandleGameEvent passes on what happens during play. There
 * are two ways out. PrepareNextStage clears the play and waits for another entry on the same
 * screen, while DestroyUI plays the closing animation, after which DisappearCallback unloads it.
 * The stage itself lives in Logic() and the saved progress in Player(), so both have to be reset
 * between stages.
 */
#include "play/screen/game_scene.h"

#include "core/common.h"
#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "core/speech/text_to_speech.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/stage_map/stage_list.h"
#include "lobby/top_bar/common_ui.h"
#include "meta/pets/pet_balloon_panel.h"
#include "meta/pets/pet_item_panel.h"
#include "platform/log.h"
#include "play/screen/popup_bonus_words.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_table.h"
#include "puzzle/board/starting_point.h"
#include "puzzle/logic/logic_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

using Event = GameEventType;

// Both delays count from the same moment in EnterStage, so the character is set up before the
// board.
constexpr float kCharacterDelay = 0.02f;
constexpr float kSetUpDelay = 0.05f;
constexpr float kThemeFadeSeconds = 2;
constexpr int kRepeatableTutorial = 5;

void LogFirstStage(const std::string& prologueVariant) {
  using enum E_FBLogCustomEventName;
  FacebookManager::SendFaceBookLog(user, "stage1_start", "", "", "31");
  FacebookManager::SendFaceBookLog(first_play, prologueVariant, "stage1_start", "", "31");
}

void ForgetEarlierPlay() {
  Player().ClearCorrectAnswer();
  Player().ClearBonusWord(false);
  Player().ClearTotalComboCount();
}

void LoadStage(int stage, bool isStory) {
  LogicManager& logic = Logic();
  // The LogicManager outlives a stage, so what the last one left in it is reset before the new
  // stage is set.
  logic.ResetGameClear();
  logic.GameQuit = logic.ArrowON = logic.WaitUntilAnimEnd = false;
  logic.ClearCanUfoExceptCurStage();
  if (isStory)
    logic.SetStoryStage(stage);
  else
    logic.SetStage(stage);
}

}  // namespace

void QFGameScene::OnCreate() { AwaitEntry(); }

void QFGameScene::AwaitEntry() {
  // ReleaseBoard gives up the board only for the screen that is the current instance.
  BecomeInstance();
  isGameStart = false;
  BlankWidget->alpha = 0;
  // The events of play are added by EnterStage, so they do not reach a screen without a stage. A
  // new theme is the exception: it can be earned between two stages, and the old background must
  // be kept at that moment.
  RegisterGameEvents({Event::EarnNewTheme, Event::MainGameEnterInit, Event::StoryGameEnterInit});
  SendGameEvent(Event::Set_CommonUIBG_Blur);
}

void QFGameScene::EnterStage(int stage, bool isStory) {
  using enum GameEventType;
  // Words and combos of the earlier play must be gone before the stage is loaded and its missions
  // are set up.
  ForgetEarlierPlay();
  ResetMissions();
  RegisterGameEvents({ProcessOneSecond,
                      ChangeLanguage,
                      UpdateMagniHint,
                      UpdateShuffleWorkHint,
                      UpdateLightHint,
                      DailyPuzzleLobbyOpened,
                      GameResultOpened,
                      Event::UpdateAnswerBonus,
                      UpdateAnswer,
                      OffGameSceneSpine,
                      Event::CheckAnswer_Success,
                      CheckAnswer_Success_LogicManager,
                      Event::CheckAnswer_Fail,
                      Event::CheckAnswer_Already,
                      BlockUntilAnimEnd,
                      Event::OnOffArrow,
                      GameSlotLastWordAlarm,
                      StopSlotLastWordAlarm,
                      StartSlotDisappearAnim,
                      BonusWordsPopupClose,
                      SetSlotSize,
                      SetBonusWordsPopupProgress,
                      MainGamePetBalloonReward,
                      MainGamePetItemPanel,
                      UpdateItemTutoEffect});

  UserDataManager& player = Player();
  player.SetAdStageStartRate(player.AdStageStartRate() + 1);
  player.SetPetRewardShowCount(player.PetRewardShowCount() + 1);
  // The exchange empties the stored variant, so it is logged once at most. Entering a story stage
  // uses it up without logging it.
  if (const auto variant = std::exchange(player.tutoType, {}); !variant.empty() && !isStory)
    LogFirstStage(variant);

  SendGameEvent(BlockCommonBtns, true);
  PetItemPanel->InitializePetItemPanel();
  PetBalloon->PlayReverse();
  StartingPoint->SetActive(true);
  AnswerPanel->SetActive(true);
  ClearAllBlock();
  comboCountAnim->SetActive(false);
  arrowHintBg->SetActive(false);
  blockCollider->SetActive(false);
  OriginPopup->SetActive(false);
  titleLb->SetText("");
  curComboCount = kNoStreak;

  // The top bar lays itself out by the kind of stage, so the stage is loaded before the screen is announced.
  const bool followsOddStage = Logic().CurStage() % 2 != 0;
  LoadStage(stage, isStory);
  Logic().BonusMagnifieParentTrans = GetNode();
  Game().SetCurrentUI(E_CurrentUI::MainGame, &GetNode(), false);
  if (isStory) Game().SetBeforeUI(E_CurrentUI::MainGame);
  // Removing the handler before adding it keeps it registered once, even when the screen is
  // entered again.
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickBack));
  Game().AddBackButtonEvent(ACTION(*this, OnClickBack));
  SendGameEvent(GameSceneOpened);
  SendGameEvent(ChangeUIColor, false);

  animationEvent->InitCallback();
  mainAnimator->Restart(AnimState(E_Anim::Ingame_title_appear));
  // followsOddStage was read before LoadStage, while CurStage() still gave the previous stage:
  // after stage 7 SE_all_11 plays, after stage 8 SE_all_10.
  PlaySound(followsOddStage ? E_SESound::SE_all_11 : E_SESound::SE_all_10);
  SoundManager::Instance().PlaySound_ForInGame();

  // Story stages and daily puzzles have neither missions nor a stored combo total.
  if (!isStory && !Logic().DailyPuzzle()) {
    totalComboCount = player.GetTotalComboCountAt(stage);
    InitializeMissions();
    LogDebug(fmt::format("is Correct Dress code? >> {}", Logic().IsCorrectSkin()));
  }

  // A second entry within the delays would otherwise set up the character and the board twice. The
  // strings must match the names of the methods invoked below.
  CancelInvoke("SetUpBlockObject");
  CancelInvoke("SetCharacterSpine");
  Invoke(kCharacterDelay, ACTION(*this, SetCharacterSpine));
  Invoke(kSetUpDelay, ACTION(*this, SetUpBlockObject));
}

void QFGameScene::HandleGameEvent(GameEvent& ge) {
  // It stays on the bus meanwhile: leaving that during a delivery would cost the next handler its event.
  if (leaving) return;

  switch (ge.eventType) {
    case Event::MainGameEnterInit: return EnterStage(ge.ReadInt(), false);
    case Event::StoryGameEnterInit: return EnterStage(ge.ReadInt(), true);
    case Event::OffGameSceneSpine: PrepareNextStage(); return spineParent->DestroyChildren();
    case Event::DailyPuzzleLobbyOpened:
    case Event::GameResultOpened: return DestroyUI();
    case Event::EarnNewTheme: return KeepOldBackground();
    case Event::ChangeLanguage: return UpdateLevelLabel();

    case Event::ProcessOneSecond:
      // isGameStart is false from AwaitEntry on, so no time is counted while the screen waits for
      // a stage.
      if (!isGameStart) return;
      TickTock();
      CheckTryChanceLeft();
      // The mission banner would cover the balloon.
      if (!isDescPopupOn) PetBalloon->MainGamePetRewardCanOpen();
      return;
    case Event::MainGamePetBalloonReward: return PetBalloon->MainGamePetBalloonReward(ge.ReadBool());
    case Event::MainGamePetItemPanel: return PetItemPanel->StartPetNoticeAppear();

    case Event::UpdateMagniHint: return UpdateHint(magnifierHint);
    case Event::UpdateLightHint: return UpdateHint(lightHint);
    case Event::UpdateShuffleWorkHint: return UpdateHint(shuffleHint);
    case Event::UpdateItemTutoEffect: viewItemTutoEffect = true; return;
    case Event::OnOffArrow: return OnOffArrow();

    case Event::UpdateAnswerBonus: return UpdateAnswerBonus();
    case Event::SetBonusWordsPopupProgress: return OriginPopup->SetProgress();
    case Event::BonusWordsPopupClose: StartBonusWordCloseAnim(); return;

    case Event::UpdateAnswer:
      if (isDescPopupOn) FadeOutMissionDescPopup();  // it stands where the dragged word shows
      AnswerPanel->UpdateAnswer();
      return UpdateSkinHint();
    case Event::CheckAnswer_Success: return CheckAnswer_Success();
    // The word has to be read before the flag, as the event gives its values in sequence. The
    // combo is updated before TryAnswer, which ends the handling of right, wrong and repeated
    // answers alike.
    case Event::CheckAnswer_Success_LogicManager: {
      const std::string word = ToUpper(ge.ReadString());
      const bool isBonus = ge.ReadBool();
      // The story's sentence flies its own letters.
      if (!Logic().StoryMode) isBonus ? FlyBonusWord() : FlyAnswer(word);
      UpdateComboCount(isBonus);
      return TryAnswer();
    }
    case Event::CheckAnswer_Fail: CheckAnswer_Fail(); return TryAnswer();
    case Event::CheckAnswer_Already: {
      // Read in a statement of its own: as two arguments of one call, the word and the flag could
      // be read in either order.
      const std::string word = ge.ReadString();
      CheckAnswer_Already(word, ge.ReadBool());
      return TryAnswer();
    }
    case Event::GameSlotLastWordAlarm: return StartSlotLastWordAnim(ge.ReadString());
    case Event::StopSlotLastWordAlarm: return StopLastWordCoroutine(ge.ReadBool());

    case Event::SetSlotSize: return StartingPoint->SetScale();
    case Event::BlockUntilAnimEnd: return blockCollider->SetActive(ge.ReadBool());
    case Event::StartSlotDisappearAnim: StartRoutine(StartDisAppearAnim()); return;
    default: return;
  }
}

Vec2 QFGameScene::ContentSize() const {
  // Sent before measuring, so that the size is taken after the event's handlers have run.
  // BoardRoom does the same.
  SendGameEvent(Event::OneTarget_ResolutionNow);
  return StartingPoint->UpdateContentSize();
}

Vec2 QFGameScene::BoardRoom(const BoardData& board) const {
  SendGameEvent(Event::OneTarget_ResolutionNow);
  return StartingPoint->RoomFor(board);
}

void QFGameScene::InitTutorial() { Player().UnSetTutorial(kRepeatableTutorial); }

void QFGameScene::GoldAnimStop() { mainAnimator->SetBool("GoldCoin", false); }

void QFGameScene::KeepOldBackground() {
  // A fade still running from an earlier theme would go on lowering the alpha that is set to 1
  // below.
  StopTweens(*mainGameTexture);
  const Sprite& scenery = *KXCommonUI::Instance().backGround;
  mainGameTexture->SetPicture(scenery.GetPicture());
  mainGameTexture->size = scenery.size;
  // Copied in world space, since the two nodes need not share a parent. The picture then lies
  // exactly where the common background was, and the new theme can show from behind it as it
  // fades.
  mainGameTexture->GetNode().SetWorldPosition(scenery.GetNode().WorldPosition());
  mainGameTexture->GetNode().alpha = 1;
  isTextureChanged = true;
}

void QFGameScene::FadeOldBackground() {
  // The flag is cleared as it is read, so each kept background fades once, and a call without a
  // new theme does nothing.
  if (!std::exchange(isTextureChanged, false)) return;
  Logic().SetUiColorByNewTheme(true);
  FadeTo(*mainGameTexture, 0, kThemeFadeSeconds).With(Ease::Linear);
}

void QFGameScene::ClearAllBlock() {
  StartingPoint->DestroyChildren();
  AnswerPanel->DestroyChildren();
  spineParent->DestroyChildren();
  Logic().shadowDictList.clear();
}

// Runs when the screen is reused, when its closing animation ends and when it is destroyed, so it
// can run twice for one screen or while the game shuts down. That is why it checks each manager
// before using it.
void QFGameScene::ReleaseBoard() {
  // Comes before the instance check, because the handler belongs to this screen and has to go even
  // when another screen has taken over.
  if (GameManager::Exists()) Game().RemoveBackButtonEvent(ACTION(*this, OnClickBack));
  // A screen that is on its way out must not touch the board of one that has taken its place.
  if (!IsInstance() || !LogicManager::Exists()) return;
  LogicManager::TouchGameControl(false);
  if (!ObjectPool::Exists() || ObjectPool::Instance().GetNode().IsDestroyed()) return;
  for (const char* pool :
       {QFCommon::GAMETABLEGROUP_POOL, QFCommon::GAMESLOTPREF_POOL, QFCommon::GAMESLOTPREF_SHADOW_POOL})
    ObjectPool::Instance().PushingWhileDestroy(pool);
}

void QFGameScene::PrepareNextStage() {
  // Drops the events of play as well as those of entry; AwaitEntry at the end registers the latter
  // again. EnterStage can then add its own without doubling them.
  UnregisterGameEvent();
  ReleaseBoard();
  // A set-up still waiting for its delay must not run on a screen that has been cleared.
  CancelAllInvokes();
  StopAllRoutines();
  if (KXTextToSpeech::Exists()) KXTextToSpeech::Instance().Stop();
  Player().ClearCorrectAnswer();
  Player().ClearStageSavedBoardData();
  haveSameWordForAnim.clear();
  gameObjListForDis.clear();
  checkAnswerCombo = viewItemTutoEffect = false;
  ResetMissions();
  AwaitEntry();
}

void QFGameScene::DestroyUI() {
  // More than one event leads here, and closing must start only once. The flag also makes
  // HandleGameEvent ignore what arrives during the animation.
  if (std::exchange(leaving, true)) return;
  // Cleared only while it still points to this screen, so that a newer screen's node is left
  // alone.
  if (Logic().mainGameObj == &GetNode()) Logic().mainGameObj = nullptr;
  SendGameEvent(Event::Set_CommonUIBG);
  // Coins that have been paid will not fly any more.
  if (bonusBtnAnim->IsPlaying(AnimState(E_Anim::Ingame_bonus_full))) SendGameEvent(Event::UpdateGold);
  CancelAllInvokes();
  StopAllRoutines();
  ClearAllBlock();
  StartingPoint->SetActive(false);
  AnswerPanel->SetActive(false);
  // The screen stays visible during its closing animation but must not take any more input.
  GetNode().GetOrAdd<InputGate>().closed = true;
  animationEvent->InitCallback();
  // Set before the animation starts, so that its end finds the callback that unloads the screen.
  animationEvent->SetCallback(ACTION(*this, DisappearCallback));
  if (mainAnimator->IsActiveAndEnabled()) mainAnimator->Restart(AnimState(E_Anim::ingame_ui_disappear));
}

void QFGameScene::DisappearCallback() {
  ReleaseBoard();
  // The map is loaded only if the player is going back to it; after other ways out, such as to a
  // result, CurrentUI differs.
  if (Game().CurrentUI() == E_CurrentUI::StageList)
    if (auto* map = LoadScreen<QFStageList>(E_ScenePrefab::QF_3001_3_StageList)) map->Init();
  SetActive(false);
  UnloadObject(*this);
}

void QFGameScene::OnDestroy() {
  GameEventHandler::OnDestroy();
  // Covers a screen that is destroyed without its closing animation having ended.
  ReleaseBoard();
}

void QFGameScene::OnPause(bool paused) {
  // Saves on the way into the background only, as returning changes nothing. OnQuit saves as well,
  // for an end that no pause comes before.
  if (paused) Player().SaveUserData();
}

void QFGameScene::OnQuit() { Player().SaveUserData(); }

}  // namespace palvoro
