/*
 * Turns the loaded word list into a playable stage and opens it. SetUpBlockObject hands the words
 * to BuildStage, which draws the map, fills in the titles and hints and registers
 * StartDropDownBlocks with the animation event. When the title clip fires that event,
 * DropDownBlocks lets the tile groups fall one after another, and the last one to land calls
 * StopAppearAnim, which marks the game as started and brings in the buttons. Leaving in the
 * meantime sets GameQuit, which both of these check.
 */
#include "core/effects/animation_event.h"
#include "core/loading/load_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/caption_table.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "lobby/tutorial/content_lock.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "meta/pets/pet_balloon_panel.h"
#include "platform/log.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_table.h"
#include "puzzle/board/game_table_group.h"
#include "puzzle/board/hint_state.h"
#include "puzzle/logic/logic_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr float kCharacterScale = 0.9f;
// Upper limit for the answer slots' final scale, that is, the layout's own scale times the one
// FitAnswerRows sets.
constexpr float kLargestSlotScale = 0.95f;
constexpr float kTitleMargins = 140;
constexpr float kSecondsBetweenGroups = 0.03f;
constexpr int kLastStageLoggedByItself = 20;
constexpr int kPlayScreenTutorials = 1;
// Animator flag, set once the groups have been released and taken back by StopAppearAnim.
constexpr char kBoardIsLanding[] = "StartAppear";

// "3 - 12": a story stage's chapter and its place there.
std::string StoryNumber(const StageRow& row) { return fmt::format("{} - {}", row.gidx, row.sub_order_idx); }

// The day of the daily puzzle; today, if none was chosen.
DateTime ChosenDay() {
  const std::string& key = Logic().IsDailyChooseDay;
  // The key reads as year, month and day in eight digits: 20240307 gives 20240307 / 10000 = 2024,
  // 202403 % 100 = 3 and 20240307 % 100 = 7. A key of another length, or one that is not a
  // positive number, falls back to the present day.
  const int digits = ParseInt(key).value_or(0);
  return key.size() == 8 && digits > 0 ? DateTime(digits / 10000, digits / 100 % 100, digits % 100)
                                       : TimeUtils::NOW();
}

void LogStageStart() {
  using enum E_FBLogCustomEventName;
  const LogicManager& logic = Logic();
  // A reference, so the text assigned below also stays behind in GameStartType for later readers.
  std::string& label = QFGameScene::GameStartType();
  const auto logMode = [&](const char* mode) {
    for (const auto event : {i_scene_play, c_play_stage})
      FacebookManager::SendFaceBookLog(event, mode, label);
  };

  if (logic.DailyPuzzle()) {
    const DateTime day = ChosenDay();
    label = fmt::format("{}-{:02}-{:02}", day.Year(), day.Month(), day.Day());
    logMode("mode_play_daily");
  } else if (logic.StoryMode && logic.CurrentStageInfoData) {
    label = StoryNumber(*logic.CurrentStageInfoData);
    logMode("mode_play_story");
  } else if (const GroupRow* group = logic.CurrentGroupData) {
    // Taken in English whatever the player's language, so that one group has one name in the logs.
    label = DT_KX_Caption::GetCaption(group->caption_group, E_Language::EN);
    // Stores the town in GameStageTownIndex as well as in the local copy.
    const std::string town = QFGameScene::GameStageTownIndex() = std::to_string(group->gidx);
    const std::string level = fmt::format("level_{}", logic.CurStage());
    FacebookManager::SendFaceBookLog(i_scene_play, "mode_play_normal", label, level, town);
    FacebookManager::SendFaceBookLog(c_play_stage, "mode_play_normal", level);
    if (logic.CurStage() <= kLastStageLoggedByItself) FacebookManager::SendFaceBookLog(i_scene_stage, level);
  }
}

bool IsDevozTurn() {
  const LogicManager& logic = Logic();
  // Drawn at random for the daily puzzle, so asking twice may give two answers; SetCharacterSpine
  // asks once and keeps the result in isDevozStage.
  if (logic.DailyPuzzle()) return Rng().Range(0, 2) == 0;
  if (logic.StoryMode && logic.CurrentStageInfoData)
    return DT_KX_Storymode::IsDevoz(logic.CurrentStageInfoData->idx);
  return logic.CurStage() % 2 != 0;
}

void PlayLandingSound() {
  SoundManager::Instance().StopSound_SE();
  PlaySound(E_SESound::tile_stack);
}

}  // namespace

void QFGameScene::SetCharacterSpine() {
  BlankWidget->alpha = 1;
  Player().isDevozStage = IsDevozTurn();
  const E_SkinState kind = Player().isDevozStage ? E_SkinState::CharOne : E_SkinState::CharTwo;
  character = LoadManager::Instance().Load_GameObject_DirectSet(kind, spineParent);
  // Without a loaded character the stage goes on; without a chosen outfit the character keeps the
  // skin it came with.
  if (character) {
    character->GetNode().SetScale(kCharacterScale);
    if (const auto skin = Player().GetSelectedSpineSkinName(kind); !skin.empty()) character->SetSkin(skin);
  }
  StopAnimation_CharMessage();
  curCharMsgCaptionListIndex = -1;
}

void QFGameScene::SetUpBlockObject() {
  if (Logic().CurrentStageWordList.empty())
    LogDebug("StageData가 없습니다.");
  else
    BuildStage(Logic().CurrentStageWordList);
  FadeOldBackground();
  UpdateCenterTitle();
}

void QFGameScene::BuildStage(const std::vector<Stage>& words) {
  std::vector<Stage> answers = words;
  // Bonus words get no answer row, so they are dropped from this copy; CurrentStageWordList keeps
  // them.
  std::erase_if(answers, [](const Stage& row) { return row.Bonus != 0; });

  LogicManager& logic = Logic();
  logic.ResetGameClear();
  logic.SetAllWordList(answers);
  if (!logic.DailyPuzzle()) PetBalloon->SetPetRewardResetCount();
  logic.DrawGameMap(answers, *StartingPoint);
  AnswerPanel->AnswerSlotReposition();
  if (!logic.StoryMode) StartRoutine(FitAnswerRows());
  SetUI();
  logic.BonusWordEndTrans = bonusBtn.node;
  if (logic.DailyPuzzle() && !logic.butterFlyObj) logic.ToTransform = dailyPuzzle;
  LogStageStart();

  // The tiles start to fall on the title clip's event, so this must be in place before the clip
  // reaches it.
  animationEvent->SetDropCallback(ACTION(*this, StartDropDownBlocks));
  for (const HintButton* button : {&magnifierHint, &lightHint, &shuffleHint}) UpdateHint(*button);
  UpdateAnswerBonus();
  UpdateSkinHint();
  AnswerPanel->UpdateAnswer();
  // Comes after DrawGameMap, because it sorts the tiles of the finished map.
  ComputeDisappearOrder();
}

Routine QFGameScene::FitAnswerRows() {
  co_await NextFrame();  // by when the rows have been laid out
  const Vec2 rows = ContentBounds(*AnswerPanel->sizeScaler, *answerRoom).Size();
  // Empty bounds would divide by zero below, so the scale is left as it is.
  if (rows.x <= 0 || rows.y <= 0) co_return;
  // Rows of 800 by 100 in a room of 680 by 140 give 0.85 across and 1.4 down; with a slot size of
  // 1 the limits are 1 and 0.95, so 0.85 wins.
  const Vec2 room = answerRoom->size;
  // Only ever smaller: the layout's scale is as large as the rows may be.
  answerRoom->GetNode().SetScale(
      std::min({room.x / rows.x, room.y / rows.y, 1.f, kLargestSlotScale / Logic().answerSlotSize}));
}

// Runs while the stage is built and again after the landing, so it must give the same result when
// repeated.
void QFGameScene::SetUI() {
  for (QFContentLock* lock : contentsLocks) lock->CheckContents();

  const LogicManager& logic = Logic();
  stagePanel->SetActive(!logic.DailyPuzzle());
  dailyPuzzle->SetActive(logic.DailyPuzzle());
  if (logic.DailyPuzzle()) {
    const bool isToday = logic.IsDailyChooseDay == logic.nowDateForDailyPuzzle;
    // The parent is the leaf on which the number stands, so number and leaf come and go together.
    freeDayLb->GetNode().Parent()->SetActive(isToday);
    oldDayLb->GetNode().Parent()->SetActive(!isToday);
    freeDayLb->SetText(std::to_string(ChosenDay().Day()));
    oldDayLb->SetText(fmt::format("{:02}", ChosenDay().Day()));
    return;
  }

  const StageRow* row = logic.CurrentStageInfoData;
  // Outside the story mode the group is needed too; without it the titles keep their present text.
  if (!row || !(logic.StoryMode || logic.CurrentGroupData)) return;
  titleLb->size.x = ContentSize().x - kTitleMargins;
  titleLb->SetText(logic.StoryMode ? StoryNumber(*row) : Caption(row->question));
  UpdateLevelLabel();
}

void QFGameScene::UpdateLevelLabel() {
  const LogicManager& logic = Logic();
  if (!logic.StoryMode && logic.CurrentStageInfoData && logic.CurrentGroupData)
    levelLb->SetText(Caption("caption026", logic.CurrentStageInfoData->order_idx));
}

// Only a daily puzzle shows it, as in "Mar.7".
void QFGameScene::UpdateCenterTitle() {
  titleLabelCenter->SetActive(Logic().DailyPuzzle());
  if (!Logic().DailyPuzzle()) return;
  const std::string month = QFUtil::ChangeMonthNumtoString(ChosenDay().Month(), true);
  // Follows whichever day mark SetUI left on, so SetUI has to run first. Today reads "Mar.7", an
  // older day "Mar.07". ActiveSelf ignores hidden ancestors.
  const Label& day = oldDayLb->GetNode().Parent()->ActiveSelf() ? *oldDayLb : *freeDayLb;
  titleLabelCenter->SetText(fmt::format("{}{}.{}", month.substr(0, 1), ToLower(month.substr(1)), day.Text()));
}

void QFGameScene::StartDropDownBlocks() { StartRoutine(DropDownBlocks()); }

Routine QFGameScene::DropDownBlocks() {
  // Held by value, so the loop can go on across its waits even if the board's list changes.
  const auto groups = Logic().tableGroupList;
  if (groups.empty()) co_return;

  // The first group to land makes the sound and the last one ends the opening; with a single group
  // it does both.
  groups.front()->animEvent->SetCallback(PlayLandingSound);
  groups.back()->animEvent->SetBlockGroupCallBack(ACTION(*this, StopAppearAnim));
  for (const auto& group : groups) {
    group->localAnimation->Replay(KXGameTableGroup::kDropState);
    group->OpenGameSlotPrefObj();
    for (const int column : group->col) Logic().OpenShadowPop(column);
    // Real time, so a changed game speed does not stretch the cascade: ten groups take about 0.3
    // seconds.
    co_await RealSeconds(kSecondsBetweenGroups);
  }
  // The player may have left during the waits, and touch must not be given back to a screen on its
  // way out.
  if (Logic().GameQuit) co_return;
  mainAnimator->SetBool(kBoardIsLanding, true);
  Logic().WaitUntilAnimEnd = false;
  LogicManager::TouchGameControl(true);
  CheckMissionPopup();
}

void QFGameScene::StopAppearAnim() {
  // The landing can still be reported after the player has chosen to leave.
  if (leaving || Logic().GameQuit) return;
  isGameStart = true;
  mainAnimator->Restart(AnimState(E_Anim::Ingame_ui_appear));
  SendGameEvent(GameEventType::AnswerSlotPrefAppear);
  mainAnimator->SetBool(kBoardIsLanding, false);
  SendGameEvent(GameEventType::AnswerSlotGridReposition);
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
  SendGameEvent(GameEventType::ShowHint, E_HintState::FirstLetter);
  UpdateButtonUI();

  TutorialManager& tutorials = TutorialManager::Instance();
  // A tutorial that takes over here ends the method, so the last update of tiles, hints and titles
  // is skipped.
  if (tutorials.TutorialOn() &&
      tutorials.CheckTutorial("", std::to_string(Logic().CurStage()), kPlayScreenTutorials))
    return;
  SendGameEvent(GameEventType::UpdateTutorialTileAndHint);
  SetUI();
}

}  // namespace palvoro
